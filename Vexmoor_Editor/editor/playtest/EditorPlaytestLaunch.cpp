#include "Vexmoor_Editor/editor/playtest/EditorPlaytestLaunch.h"

#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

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

PreparedCampaignPtr prepareCopy(const VXMWAD& wad)
{
    return PreparedCampaign::prepare(WADResourceStore::materializing(wad));
}

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// A failure names a level by its place in the campaign that was checked, "Level 1" for the first level launched;
/// the designer knows it by its place in the document, `skipped` places further on.
std::string documentNumbering(std::string_view message, std::size_t skipped, std::size_t launched)
{
    constexpr std::string_view label = "Level ";
    std::string renumbered;
    std::size_t copied = 0;
    for (std::size_t found = message.find(label); found != std::string_view::npos;
         found = message.find(label, found + 1)) {
        const std::size_t digits = found + label.size();
        std::size_t end = digits;
        while (end < message.size() && isDigit(message[end]))
            ++end;
        const bool standsAlone = found == 0 || !std::isalnum(static_cast<unsigned char>(message[found - 1]));
        // Identifiers and names, which are the designer's own text, stand between single quotes.
        const bool isQuoted = std::ranges::count(message.substr(0, found), '\'') % 2 == 1;
        if (end == digits || end - digits > 4 || !standsAlone || isQuoted || message[digits] == '0')
            continue;
        const std::size_t number = std::stoul(std::string(message.substr(digits, end - digits)));
        if (number > launched)
            continue;
        renumbered.append(message.substr(copied, digits - copied));
        renumbered += std::to_string(number + skipped);
        copied = end;
    }
    renumbered.append(message.substr(copied));
    return renumbered;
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
    const std::size_t number = levelIndex(document.campaign(), levelID) + 1;
    const std::size_t launched = trimmed.levels.size();
    PreparedCampaignPtr campaign;
    try {
        campaign = prepareCopy(document.wad().replacingCampaign(std::move(trimmed)));
    } catch (const Error& error) {
        if (number == 1)
            throw;
        throw PlaytestLaunchError(documentNumbering(error.what(), number - 1, launched));
    }
    if (singleLevel)
        return {campaign, EditorPlaytestRuntime::direct(CampaignStartMode::singleLevel(levelID)),
                fmt::format("Level {}", number)};
    return {campaign, EditorPlaytestRuntime::direct(CampaignStartMode::fromLevel(levelID)),
            fmt::format("Level {} and Following", number)};
}

}  // namespace vxm
