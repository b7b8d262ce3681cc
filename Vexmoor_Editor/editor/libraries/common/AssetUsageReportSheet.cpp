#include "Vexmoor_Editor/editor/libraries/common/AssetUsageReportSheet.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"

namespace vxm::AssetUsageReportSheet {
namespace {

constexpr int widestPicker = 360;
constexpr auto errorTitle = "Replacement Error";

ui::View header(ui::Sheet& sheet, const AssetUsageReport& report)
{
    const ui::View texts =
        ui::column({ui::label([&] { return "Uses of " + report.subjectName(); }, ui::TextRole::title),
                    ui::label([&] { return report.countText(); }, ui::TextRole::body, ui::Tone::secondary)},
                   {.spacing = 3});
    return ui::row({texts.grow(), ui::button("Done", [&sheet] { sheet.dismiss(); })},
                   {.margins = ui::inset(ui::metrics::margin)});
}

ui::Row usageRow(const MapAssetUsage& usage, bool canNavigate)
{
    const bool isNavigable = canNavigate && (usage.levelID || usage.definitionID);
    ui::Row row{.title = usage.title,
                .subtitle = usage.detail,
                .symbol = std::string(systemImage(usage.kind)),
                .isInert = !isNavigable};
    if (isNavigable)
        row.accessories.push_back({.symbol = "arrow.right.circle"});
    return row;
}

ui::View usageList(ui::Sheet& sheet, const AssetUsageReport& report, const Navigate& onNavigate)
{
    auto* list = new ui::RowList(ui::RowStyle::twoLines, [&] {
        const std::vector<MapAssetUsage>& usages = report.usages();
        ui::RowSection section;
        section.count = usages.size();
        section.row = [&](std::size_t index) { return usageRow(usages[index], onNavigate != nullptr); };
        section.activate = [&](std::size_t index) {
            onNavigate(usages[index]);
            sheet.dismiss();
        };
        return std::vector{section};
    });
    list->setSurface(ui::Surface::content);
    list->setPlaceholder([&]() -> std::optional<ui::EmptyState> {
        if (!report.usages().empty())
            return std::nullopt;
        return ui::EmptyState{"Not Used", "checkmark.circle", "This asset has no campaign references."};
    });
    return ui::View(list).accessibleName("Uses").grow();
}

void askToReplace(ui::Sheet& sheet, AssetUsageReport& report)
{
    const auto replace = [&] { ui::perform(&sheet, [&] { report.replaceAll(); }); };
    ui::askToConfirm(&sheet, fmt::format("Replace all references to {}?", report.subjectName()),
                     "This updates every matching campaign reference in one operation.",
                     {"Replace with " + report.replacementName(), replace});
}

ui::View replaceBar(ui::Sheet& sheet, AssetUsageReport& report)
{
    const auto choices = [&report] {
        std::vector<ui::Choice<Identifier>> choices;
        for (NamedDefinition& candidate : report.replacementCandidates())
            choices.push_back({candidate.id, std::move(candidate.displayName)});
        return choices;
    };
    const std::string title = "Replace All With";
    const ui::View picker = ui::picker({report.replacementID, choices}).accessibleName(title);
    picker->setMaximumWidth(widestPicker);
    const ui::View replace = ui::button("Replace All References", [&] { askToReplace(sheet, report); });
    const ui::View bar = ui::row(
        {ui::label(title), picker, ui::spacer(), replace.enabledIf([&] { return !report.replacementID.empty(); })},
        {.margins = ui::inset(ui::metrics::margin, 12)});
    return ui::column({ui::divider(), bar}, {.spacing = 0}).visibleIf([&] {
        return !report.usages().empty() && !report.replacementCandidates().empty();
    });
}

}  // namespace

void present(QWidget* origin, Workspace& workspace, AssetUsageSubject subject, Navigate onNavigate)
{
    const std::string title = fmt::format("{} Uses", traits(subject.family).noun);
    auto& sheet = ui::Sheet::create(origin, {.title = title, .errorTitle = errorTitle, .width = 560, .height = 440});
    auto& report = sheet.keep(AssetUsageReport(workspace, subject));
    const Navigate& navigate = sheet.keep(std::move(onNavigate));
    sheet.add(ui::column(
        {header(sheet, report), ui::divider(), usageList(sheet, report, navigate), replaceBar(sheet, report)},
        {.spacing = 0}));
    sheet.present();
}

}  // namespace vxm::AssetUsageReportSheet
