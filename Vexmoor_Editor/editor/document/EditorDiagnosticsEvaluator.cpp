#include "Vexmoor_Editor/editor/document/EditorDiagnosticsEvaluator.h"

#include "VXMMapCore/diagnostics/MapDiagnostics.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/package/PNGProbe.h"
#include "VXMMapCore/validation/LevelMemo.h"
#include "Vexmoor_Editor/editor/document/assets/PngChecks.h"
#include "Vexmoor_Editor/resources/PreparedTerminalFont.h"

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

/// What the font check says about one level's texts, and the font it says it of.
struct LevelFontFindings {
    Bytes font;
    WADFontPath path;
    MapDiagnosticList findings;
};

MapDiagnosticList fontFindings(const WADFontInspection::Font& font, const MapLevel& level, std::size_t index)
{
    const auto texts = WADFontInspection::levelTexts(level, static_cast<Int>(index + 1),
                                                     PreparedTerminalFont::checkedLevelStartMessages);
    MapDiagnosticList findings;
    for (const auto& failure : WADFontInspection::textFailures(font, texts)) {
        findings.push_back(MapDiagnostic::error("level.font.coverage", failure.error.what(),
                                                MapDiagnostic::Location::level(level.id)));
    }
    return findings;
}

/// Each text that the play-test's preparation refuses for the font, at its level and in the words of the refusal. A
/// font that cannot be read, or lacks a character of the game's own, is refused whenever it is chosen or replaced,
/// and has no finding here.
void appendFontFindings(MapDiagnosticList& findings, const VXMWAD& package)
{
    const VXMMap& campaign = package.campaign();
    const WADFontPath& path = campaign.terminalFont;
    const std::optional<Bytes> data = package.fileData(path.rawValue());
    if (!data)
        return;
    std::optional<WADFontInspection::Font> font;
    try {
        font = WADFontInspection::checkedFont(*data, path);
    } catch (const WADFontInspectionError&) {
        return;
    }

    static LevelMemo<LevelFontFindings> checkedLevels;
    const auto isForThisFont = [&](const LevelFontFindings& checked) {
        return checked.font.identity() == data->identity() && checked.path == path;
    };
    for (std::size_t index = 0; index < campaign.levels.size(); ++index) {
        const auto check = [&] {
            return LevelFontFindings{*data, path, fontFindings(*font, campaign.levels[index], index)};
        };
        const MapDiagnosticList found = checkedLevels.get(campaign, index, check, isForThisFont).findings;
        findings.insert(findings.end(), found.begin(), found.end());
    }
}

}  // namespace

MapDiagnosticList diagnostics(const VXMWAD& package, const ResolvedMapImages& images)
{
    MapDiagnosticList findings = MapDiagnostics::diagnostics(package.campaign(), dimensionTable(images));
    for (const auto& [path, image] : images) {
        // An image that is too large has a finding about its size already.
        if (isTooLargeToDecode(image.dimensions) || isDecodablePng(image.data))
            continue;
        findings.push_back(MapDiagnostic::error("image.decode",
                                                fmt::format("Image '{}' could not be fully decoded.", path.leafName()),
                                                MapDiagnostic::Location::image(path)));
    }
    appendFontFindings(findings, package);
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
