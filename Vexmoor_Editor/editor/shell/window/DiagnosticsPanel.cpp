#include "Vexmoor_Editor/editor/shell/window/DiagnosticsPanel.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/NavigationActions.h"

#include <fmt/format.h>

namespace vxm {
namespace {

ui::View countLabel(const std::function<std::size_t()>& count, std::string_view noun, ui::Tone tone)
{
    return ui::label([=] { return fmt::format("{} {}", count(), noun); }, ui::TextRole::caption,
                     [=] { return count() > 0 ? tone : ui::Tone::secondary; });
}

}  // namespace

DiagnosticsPanel::DiagnosticsPanel(Workspace& workspace, QWidget* parent) : Page(workspace, parent)
{
    auto* list = new ui::RowList(ui::RowStyle::twoLines, [this] { return std::vector{section()}; });
    list->setAccessibleName("Issues");
    list->setSurface(ui::Surface::content);
    list->setPlaceholder([this]() -> std::optional<ui::EmptyState> {
        if (!visible_.diagnostics().empty())
            return std::nullopt;
        return ui::EmptyState{"No Issues", "checkmark.circle"};
    });
    // The pane can fold to its header, which then shows the counts alone.
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    ui::setContent(this, ui::column({header(), ui::divider(), ui::View(list).grow()}, {.spacing = 0}));
}

void DiagnosticsPanel::settle()
{
    map_ = campaign();
    visible_ = workspace().findings().about(map_);
}

ui::View DiagnosticsPanel::header()
{
    return ui::row(
        {ui::symbolLabel("exclamationmark.triangle", "Issues", ui::TextRole::caption),
         countLabel([this] { return visible_.counts().errors; }, "errors", ui::Tone::error),
         countLabel([this] { return visible_.counts().warnings; }, "warnings", ui::Tone::warning), ui::spacer()},
        {.spacing = 12, .margins = ui::inset(12, 4)});
}

ui::RowSection DiagnosticsPanel::section()
{
    ui::RowSection section;
    section.count = visible_.diagnostics().size();
    section.row = [this](std::size_t index) { return row(visible_.diagnostics()[index]); };
    section.activate = [this](std::size_t index) {
        actions::selectDiagnostic(workspace(), visible_.diagnostics()[index]);
    };
    return section;
}

ui::Row DiagnosticsPanel::row(const MapDiagnostic& diagnostic) const
{
    const bool isError = diagnostic.isError();
    return {.title = diagnostic.message,
            .subtitle = locationText(diagnostic, map_),
            .symbol = isError ? "xmark.octagon.fill" : "exclamationmark.triangle.fill",
            .symbolTone = isError ? ui::Tone::error : ui::Tone::warning,
            .symbolHelp = isError ? "Error" : "Warning",
            .isInert = !EditorNavigationState::destination(diagnostic)};
}

}  // namespace vxm
