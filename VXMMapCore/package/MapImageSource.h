#pragma once

#include "Platform/base/Bytes.h"
#include "VXMMapCore/model/MapImageDimensions.h"
#include "VXMMapCore/model/VXMMap.h"

#include <map>
#include <optional>
#include <set>

namespace vxm {

/// Where the bytes of a campaign's images come from.
class MapImageSource {
public:
    virtual ~MapImageSource() = default;

    virtual std::optional<Bytes> imageData(const WADImagePath& path) const = 0;
};

/// Images that are not in a package.
class InMemoryMapImageSource final : public MapImageSource {
public:
    InMemoryMapImageSource() = default;
    explicit InMemoryMapImageSource(std::map<WADImagePath, Bytes> images) : images(std::move(images)) {}

    std::optional<Bytes> imageData(const WADImagePath& path) const override;

    std::map<WADImagePath, Bytes> images;
};

/// An image file with its measured size.
struct ResolvedMapImage {
    Bytes data;
    MapImageDimensions dimensions;

    bool operator==(const ResolvedMapImage&) const = default;
};

using ResolvedMapImages = std::map<WADImagePath, ResolvedMapImage>;
using MapImageDimensionTable = std::map<WADImagePath, MapImageDimensions>;

/// The levels' floor images and the images of the tile, mob and powerup definitions; not the message box's.
std::set<WADImagePath> referencedImagePaths(const VXMMap& map);

/// Throws `MapError` for the first image that is missing or is not a PNG.
ResolvedMapImages resolveMapImages(const std::set<WADImagePath>& paths, const MapImageSource& source);

MapImageDimensionTable dimensionTable(const ResolvedMapImages& images);

}  // namespace vxm
