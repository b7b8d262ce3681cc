#include "VXMMapCore/package/MapImageSource.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/package/PNGProbe.h"

#include <unordered_set>

namespace vxm {

std::optional<Bytes> InMemoryMapImageSource::imageData(const WADImagePath& path) const
{
    const Bytes* bytes = lookup(images, path);
    return bytes ? std::optional(*bytes) : std::nullopt;
}

std::set<WADImagePath> referencedImagePaths(const VXMMap& map)
{
    // Thousands of definitions share a few images, so the repeats go before anything is ordered.
    std::unordered_set<WADImagePath> paths;
    for (const MapLevel& level : map.levels) {
        if (level.floorImagePath)
            paths.insert(*level.floorImagePath);
    }
    for (const MapTile& tile : map.tiles)
        paths.insert(tile.imagePath);
    for (const MapMob& mob : map.mobs)
        paths.insert(mob.imagePath);
    for (const MapPowerup& powerup : map.powerups)
        paths.insert(powerup.imagePath);
    return {paths.begin(), paths.end()};
}

ResolvedMapImages resolveMapImages(const std::set<WADImagePath>& paths, const MapImageSource& source)
{
    ResolvedMapImages images;
    for (const WADImagePath& path : paths) {
        const auto data = source.imageData(path);
        if (!data)
            throw MapError::missingImage(path);
        const auto dimensions = PNGProbe::dimensions(*data);
        if (!dimensions)
            throw MapError::invalidPNG(path);
        images.emplace_hint(images.end(), path, ResolvedMapImage{*data, *dimensions});
    }
    return images;
}

MapImageDimensionTable dimensionTable(const ResolvedMapImages& images)
{
    MapImageDimensionTable table;
    for (const auto& [path, image] : images)
        table.emplace_hint(table.end(), path, image.dimensions);
    return table;
}

}  // namespace vxm
