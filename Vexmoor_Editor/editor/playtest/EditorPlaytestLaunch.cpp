#include "Vexmoor_Editor/editor/playtest/EditorPlaytestLaunch.h"

#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

namespace vxm {
namespace {

std::size_t levelIndex(const VXMMap& campaign, const Uuid& levelID)
{
    const auto index = campaign.levelIndex(levelID);
    if (!index)
        throw MapDocumentError::unknownLevel(levelID);
    return *index;
}

template <class Definition>
SharedList<Definition> keeping(const SharedList<Definition>& definitions, const std::set<Identifier>& used)
{
    std::vector<Definition> kept;
    for (const Definition& definition : definitions) {
        if (used.contains(definition.id))
            kept.push_back(definition);
    }
    return kept;
}

PreparedCampaignPtr prepareCopy(const VXMWAD& wad, LevelNumbering numbering = {})
{
    return PreparedCampaign::prepare(WADResourceStore::materializing(wad), numbering);
}

}  // namespace

VXMMap EditorPlaytestLaunch::trimmedCampaign(const Uuid& levelID, bool singleLevel, const VexmoorMapDocument& document)
{
    const VXMMap& whole = document.campaign();
    const std::size_t first = levelIndex(whole, levelID);
    const std::size_t end = singleLevel ? first + 1 : whole.levels.size();

    VXMMap trimmed = whole;
    std::vector<Shared<MapLevel>>& levels = trimmed.levels.editOrder();
    levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(end), levels.end());
    levels.erase(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(first));

    std::set<Identifier> tileIDs;
    std::set<Identifier> mobIDs;
    std::set<Identifier> powerupIDs;
    for (const MapLevel& level : trimmed.levels) {
        // A key wall that only a key names has no placement, but the key still opens it.
        tileIDs.merge(level.referencedTileIDs());
        mobIDs.merge(level.referencedMobIDs());
        for (const MapEntityPlacement& entity : level.entities) {
            if (entity.isPowerup())
                powerupIDs.insert(entity.id);
        }
    }
    trimmed.tiles = keeping(trimmed.tiles, tileIDs);
    trimmed.mobs = keeping(trimmed.mobs, mobIDs);
    trimmed.powerups = keeping(trimmed.powerups, powerupIDs);
    return trimmed;
}

EditorPlaytestLaunch EditorPlaytestLaunch::make(const EditorPlaytestIntent& intent, const VexmoorMapDocument& document)
{
    switch (intent.kind) {
    case EditorPlaytestIntent::Kind::currentLevel: return makeLevelLaunch(intent.levelID, true, document);
    case EditorPlaytestIntent::Kind::fromCurrentLevel: return makeLevelLaunch(intent.levelID, false, document);
    case EditorPlaytestIntent::Kind::mainMenu: break;
    }
    return {prepareCopy(document.wad()), EditorPlaytestRuntime::mainMenu(), "Main Menu Playtest"};
}

EditorPlaytestLaunch EditorPlaytestLaunch::makeLevelLaunch(const Uuid& levelID, bool singleLevel,
                                                           const VexmoorMapDocument& document)
{
    VXMMap trimmed = trimmedCampaign(levelID, singleLevel, document);
    const LevelNumbering numbering{levelIndex(document.campaign(), levelID)};
    const PreparedCampaignPtr campaign = prepareCopy(document.wad().replacingCampaign(std::move(trimmed)), numbering);
    if (singleLevel)
        return {campaign, EditorPlaytestRuntime::direct(CampaignStartMode::singleLevel(levelID)), numbering.label(0),
                numbering};
    return {campaign, EditorPlaytestRuntime::direct(CampaignStartMode::fromLevel(levelID)),
            numbering.label(0) + " and Following", numbering};
}

}  // namespace vxm
