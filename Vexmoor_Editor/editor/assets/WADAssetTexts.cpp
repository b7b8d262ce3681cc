#include "Vexmoor_Editor/editor/assets/WADAssetTexts.h"

#include "Vexmoor_Editor/editor/widgets/core/Texts.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace vxm {
namespace {

std::string_view plural(Int count, std::string_view one, std::string_view many)
{
    return count == 1 ? one : many;
}

}  // namespace

std::string formattedByteCount(Int byteCount)
{
    if (byteCount == 0)
        return "Zero bytes";
    if (byteCount < 1000 && byteCount > -1000)
        return fmt::format("{} {}", byteCount, plural(byteCount, "byte", "bytes"));

    struct Unit {
        std::string_view name;
        double size;
        int fractionDigits;
    };
    static constexpr std::array units{Unit{"KB", 1e3, 0}, Unit{"MB", 1e6, 1}, Unit{"GB", 1e9, 2}, Unit{"TB", 1e12, 2},
                                      Unit{"PB", 1e15, 2}};
    // A unit is taken only if the number still reads below 1000 once rounded, so 999,999 bytes are "1 MB".
    for (const Unit& unit : units) {
        const double scale = std::pow(10.0, unit.fractionDigits);
        const double rounded = std::round(static_cast<double>(byteCount) / unit.size * scale) / scale;
        if (std::abs(rounded) < 1000 || &unit == &units.back()) {
            const bool isWhole = rounded == std::floor(rounded);
            return fmt::format("{:.{}f} {}", rounded, isWhole ? 0 : unit.fractionDigits, unit.name);
        }
    }
    return {};
}

std::string fileKindLine(const WADAssetNavigatorItem& item)
{
    if (!item.isPresent)
        return "Missing required file";
    static constexpr std::array kinds{"PNG image", "TrueType font", "M4A music", "M4A sound effect"};
    return fmt::format("{} \u00B7 {}", kinds[static_cast<std::size_t>(item.asset.category)],
                       formattedByteCount(item.asset.byteCount));
}

std::string usageSummary(const WADAssetNavigatorItem& item, std::size_t referenceCount)
{
    if (item.isRuntimeRequired)
        return "Required by the game runtime";
    if (referenceCount == 0)
        return "Unused";
    const auto count = static_cast<Int>(referenceCount);
    return fmt::format("Used in {} {}", count, plural(count, "place", "places"));
}

WADAssetReferenceGroups groupedReferences(std::vector<WADAssetReference> references)
{
    WADAssetReferenceGroups groups;
    for (WADAssetReference& reference : references) {
        auto& group = !reference.destination           ? groups.runtime
                      : reference.destination->levelID ? groups.levels
                                                       : groups.library;
        group.push_back(std::move(reference));
    }
    return groups;
}

WADAssetRowStatus rowStatus(const WADAssetNavigatorItem& item)
{
    using enum WADAssetRowStatus::Kind;
    if (!item.isPresent)
        return {missing, {}, "Missing required file"};
    if (item.isRuntimeRequired)
        return {runtimeRequired, {}, "Runtime-required asset"};
    if (item.directReferenceCount == 0)
        return {unused, "Unused", {}};
    const Int count = item.usageReferenceCount;
    return {uses, ui::integerText(count), fmt::format("{} {}", count, plural(count, "use", "uses"))};
}

std::string_view dropHint(WADAssetCategory category)
{
    static constexpr std::array hints{
        "Drop PNG files anywhere in this section to import them",
        "Drop TTF files anywhere in this section to import them as fonts",
        "Drop M4A files anywhere in this section to import them as music",
        "Drop M4A files anywhere in this section to import them as sound effects",
    };
    return hints[static_cast<std::size_t>(category)];
}

std::string missingFilesHelp(std::size_t missingCount)
{
    const auto count = static_cast<Int>(missingCount);
    return fmt::format("{} missing required {}", count, plural(count, "file", "files"));
}

}  // namespace vxm
