#include "Vexmoor_Editor/editor/document/EditorDiagnosticsEvaluator.h"

#include "VXMMapCore/diagnostics/MapDiagnostics.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/package/PNGProbe.h"
#include "Vexmoor_Editor/editor/document/assets/PngChecks.h"

#include <algorithm>
#include <tuple>

namespace vxm::EditorDiagnosticsEvaluator {
namespace {

MapDiagnosticList sortedByMessage(MapDiagnosticList findings)
{
    // The position comes last, which keeps findings that tie in their order.
    std::vector<std::tuple<bool, std::string, std::size_t>> keys;
    keys.reserve(findings.size());
    for (const MapDiagnostic& finding : findings)
        keys.emplace_back(!finding.isError(), text::naturalSortKey(finding.message), keys.size());
    std::ranges::sort(keys);

    MapDiagnosticList sorted;
    sorted.reserve(findings.size());
    for (const auto& [isWarning, messageKey, position] : keys)
        sorted.push_back(std::move(findings[position]));
    return sorted;
}

}  // namespace

MapDiagnosticList diagnostics(const VXMMap& campaign, const ResolvedMapImages& images)
{
    MapDiagnosticList findings = MapDiagnostics::diagnostics(campaign, dimensionTable(images));
    for (const auto& [path, image] : images) {
        // An image that is too large has a finding about its size already.
        if (isTooLargeToDecode(image.dimensions) || isDecodablePng(image.data))
            continue;
        findings.push_back(MapDiagnostic::error("image.decode",
                                                fmt::format("Image '{}' could not be fully decoded.", path.leafName()),
                                                MapDiagnostic::Location::image(path)));
    }
    return sortedByMessage(std::move(findings));
}

void validateManagerMessageBoxImage(const WADImagePath& path, const VXMWAD& wad)
{
    const std::optional<Bytes> data = wad.imageData(path);
    if (!data)
        throw MapError::missingImage(path);
    const std::optional<MapImageDimensions> size = PNGProbe::dimensions(*data);
    if (!size || !isDecodablePng(*data))
        throw MapError::invalidPNG(path);

    constexpr MapImageDimensions required = GameplayConfiguration::managerMessageBoxImageDimensions;
    if (*size != required) {
        throw MapError::invalidMapField(
            "gameplay.managerMessageBoxImagePath",
            fmt::format("Manager message box images must be exactly {}x{} pixels; image '{}' is {}x{}.", required.width,
                        required.height, path.rawValue(), size->width, size->height));
    }
}

}  // namespace vxm::EditorDiagnosticsEvaluator
