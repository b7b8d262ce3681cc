#include "VXMMapCore/diagnostics/CapacityDiagnostics.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/validation/GameplayCapacityProfile.h"

namespace vxm::MapDiagnostics {

namespace {

using namespace GameplayCapacityProfile;
using Location = MapDiagnostic::Location;

/// Collects the errors of one location.
class LimitReport {
public:
    LimitReport(MapDiagnosticList& found, Location location) : found_(found), location_(location) {}

    void add(std::string code, std::string message)
    {
        found_.push_back(MapDiagnostic::error(std::move(code), std::move(message), location_));
    }

    void addExcess(std::string code, std::string_view excess, Int limit)
    {
        add(std::move(code), fmt::format("{}; the gameplay limit is {}.", excess, limit));
    }

    /// The wording takes the subject and then the value.
    void check(std::string_view code, Int value, Int limit, std::string_view subject,
               fmt::format_string<std::string_view&, Int&> wording)
    {
        if (value > limit)
            addExcess(std::string(code), fmt::format(wording, subject, value), limit);
    }

private:
    MapDiagnosticList& found_;
    Location location_;
};

/// Returns the image's size when it has a usable one.
const MapImageDimensions* checkImage(const WADImagePath& path, const MapImageDimensionTable& imageDimensions,
                                     MapDiagnosticList& found)
{
    LimitReport report(found, Location::image(path));
    const std::string& name = path.rawValue();
    const MapImageDimensions* image = lookup(imageDimensions, path);
    if (!image) {
        report.add("image.missing", fmt::format("Image '{}' is missing.", name));
        return nullptr;
    }
    if (image->width < 1 || image->height < 1) {
        report.add("image.invalidDimensions", fmt::format("Image '{}' must have positive pixel dimensions.", name));
        return nullptr;
    }
    report.check("image.width", image->width, maximumImageDimension, name, "Image '{}' is {} pixels wide");
    report.check("image.height", image->height, maximumImageDimension, name, "Image '{}' is {} pixels high");
    return image;
}

}  // namespace

MapDiagnosticList capacityDiagnostics(const VXMMap& map, const MapImageDimensionTable& imageDimensions)
{
    MapDiagnosticList found;
    LimitReport report(found, Location::campaign());
    const auto checkCount = [&](std::string_view code, std::string_view resource, Int value, Int limit) {
        report.check(code, value, limit, resource, "Campaign {} count is {}");
    };

    const std::set<WADImagePath> paths = referencedImagePaths(map);
    for (const Count& count : campaignCounts(map, paths.size()))
        checkCount(fmt::format("campaign.{}Count", count.key), count.resource, count.value, count.limit);

    std::optional<Int> decodedBytes = 0;
    for (const WADImagePath& path : paths) {
        const MapImageDimensions* image = checkImage(path, imageDimensions, found);
        if (image && decodedBytes)
            decodedBytes = addingDecodedBytes(*decodedBytes, *image);
    }
    if (decodedBytes) {
        checkCount("campaign.decodedImageBytes", "decoded image bytes", *decodedBytes, maximumDecodedImageBytes);
    } else {
        report.add("campaign.decodedImageBytesOverflow",
                   "Decoded image memory could not be represented for this campaign.");
    }
    return found;
}

MapDiagnosticList levelSizeDiagnostics(const MapLevel& level, std::string_view label)
{
    MapDiagnosticList found;
    LimitReport report(found, Location::level(level.id));
    report.check("level.width", level.width, maximumLevelDimension, label, "{} is {} cells wide");
    report.check("level.height", level.height, maximumLevelDimension, label, "{} is {} cells high");
    if (const auto cells = checkedMultiply(level.width, level.height))
        report.check("level.cellCount", *cells, maximumLevelCellCount, label, "{} has {} cells");
    else
        report.add("level.cellCountOverflow", fmt::format("Level '{}' cell count could not be represented.", label));
    return found;
}

MapDiagnosticList placedItemDiagnostics(const MapLevel& level, std::string_view label)
{
    MapDiagnosticList found;
    LimitReport(found, Location::level(level.id))
        .check("level.placedItems", placedItemCount(level), maximumPlacedItemCount, label, "{} has {} placed items");
    return found;
}

MapDiagnosticList floorSpriteDiagnostics(const MapLevel& level, std::string_view label,
                                         const MapImageDimensionTable& imageDimensions)
{
    const MapImageDimensions* floor = level.floorImagePath ? lookup(imageDimensions, *level.floorImagePath) : nullptr;
    if (!floor || floor->width < 1 || floor->height < 1)
        return {};

    MapDiagnosticList found;
    LimitReport report(found, Location::level(level.id));
    if (const auto extent = floorExtent(level); !extent) {
        report.add("level.floorSpriteOverflow",
                   fmt::format("Floor sprite count could not be represented for level '{}'.", label));
    } else if (const auto sprites = floorSpriteCount(*extent, *floor)) {
        report.check("level.floorSprites", *sprites, maximumFloorSpriteCount, label, "{} requires {} floor sprites");
    } else {
        report.addExcess("level.floorSprites",
                         fmt::format("{} requires an unrepresentable number of floor sprites", label),
                         maximumFloorSpriteCount);
    }
    return found;
}

}  // namespace vxm::MapDiagnostics
