#include "Vexmoor_Editor/editor/document/assets/WADAssetNavigatorModel.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/package/WADRuntimeAsset.h"
#include "Vexmoor_Editor/editor/document/DefinitionUse.h"

#include <algorithm>
#include <unordered_map>

namespace vxm {
namespace {

/// How often a campaign and the runtime use each package path.
class ReferenceCounts {
public:
    struct Count {
        Int direct = 0;
        Int placements = 0;
    };

    explicit ReferenceCounts(const VXMMap& map)
    {
        countDefinitions(map, map.tiles, DefinitionFamily::tile);
        countDefinitions(map, map.mobs, DefinitionFamily::mob);
        countDefinitions(map, map.powerups, DefinitionFamily::powerup);
        for (const MapLevel& level : map.levels) {
            countIfSet(level.floorImagePath);
            countIfSet(level.idleMusicPath);
            countIfSet(level.fightMusicPath);
        }
        for (const WADRuntimeAssetInfo& asset : requiredImageAssets())
            countDirect(asset.path);
        countDirect(map.gameplay.managerMessageBoxImagePath.identifier());
        for (const Identifier path : map.gameAudio.referencedMusicPaths())
            countDirect(path);
        for (const MapSoundEffect& effect : map.soundEffects)
            countDirect(effect.asset.identifier());
        countDirect(map.terminalFont.identifier());
    }

    Count of(Identifier path) const
    {
        const Count* count = lookup(counts_, path);
        return count ? *count : Count{};
    }

private:
    void countDirect(Identifier path) { ++counts_[path].direct; }

    template <class Path>
    void countIfSet(const std::optional<Path>& path)
    {
        if (path)
            countDirect(path->identifier());
    }

    template <class Definition>
    void countDefinitions(const VXMMap& map, const SharedList<Definition>& definitions, DefinitionFamily family)
    {
        std::unordered_map<Identifier, Int> useCounts;
        for (const MapLevel& level : map.levels)
            forEachUse(level, family, [&](const DefinitionUse& use) { ++useCounts[use.id]; });
        for (const Definition& definition : definitions) {
            Count& count = counts_[definition.imagePath.identifier()];
            ++count.direct;
            count.placements += useCounts[definition.id];
        }
    }

    std::unordered_map<Identifier, Count> counts_;
};

/// The files that are listed even when the package lacks them.
std::set<Identifier> requiredPaths(const VXMMap& map)
{
    std::set<Identifier> paths = map.referencedAudioPaths();
    for (const WADRuntimeAssetInfo& asset : requiredImageAssets())
        paths.insert(asset.path);
    paths.insert(map.gameplay.managerMessageBoxImagePath.identifier());
    paths.insert(map.terminalFont.identifier());
    return paths;
}

/// By the natural order of their paths; ties keep the order of the file table, with missing files last.
std::multimap<std::string, WADAssetEntry> sortedEntries(const VXMWAD& wad)
{
    std::multimap<std::string, WADAssetEntry> entries;
    const auto add = [&](std::string_view path, Int byteCount) {
        if (auto entry = WADAssetEntry::make(path, byteCount))
            entries.emplace(text::naturalSortKey(path), std::move(*entry));
    };
    for (const auto& [path, data] : wad.assetFiles())
        add(path, std::ssize(data));
    for (const Identifier path : requiredPaths(wad.campaign())) {
        if (!wad.containsFile(path.str()))
            add(path.str(), 0);
    }
    return entries;
}

}  // namespace

std::string_view title(WADAssetFilter filter)
{
    constexpr std::array titles{"All Assets", "Used", "Unused", "Missing"};
    return titles[static_cast<std::size_t>(filter)];
}

std::string_view systemImage(WADAssetFilter filter)
{
    constexpr std::array images{"line.3.horizontal.decrease.circle", "link", "circle.dashed",
                                "exclamationmark.triangle"};
    return images[static_cast<std::size_t>(filter)];
}

std::optional<WADAssetEntry> WADAssetEntry::make(std::string_view path, Int byteCount)
{
    return categoryForResourcePath(path).transform([&](WADAssetCategory category) {
        const std::string_view name = path.substr(info(category).directoryName.size() + 1);
        return WADAssetEntry{std::string(path), category, std::string(name), byteCount};
    });
}

bool WADAssetNavigatorItem::matches(std::string_view searchText, WADAssetFilter filter) const
{
    // The path ends in the name, so searching it covers both.
    if (const std::string query = text::trimmed(searchText);
        !query.empty() && !text::containsIgnoringCase(asset.path, query))
        return false;
    switch (filter) {
    case WADAssetFilter::used: return isPresent && directReferenceCount > 0;
    case WADAssetFilter::unused: return isPresent && directReferenceCount == 0;
    case WADAssetFilter::missing: return !isPresent;
    case WADAssetFilter::all: break;
    }
    return true;
}

std::vector<WADAssetNavigatorItem> WADAssetNavigatorModel::build(const VexmoorMapDocument& document)
{
    const ReferenceCounts counts(document.campaign());
    std::vector<WADAssetNavigatorItem> items;
    for (const auto& [sortKey, entry] : sortedEntries(document.wad())) {
        const ReferenceCounts::Count count = counts.of(entry.path);
        items.push_back({.asset = entry,
                         .isPresent = document.wad().containsFile(entry.path),
                         .directReferenceCount = count.direct,
                         .usageReferenceCount = count.direct + count.placements,
                         .isRuntimeRequired = runtimeAssetWithRawValue(entry.path).has_value()});
    }
    return items;
}

}  // namespace vxm
