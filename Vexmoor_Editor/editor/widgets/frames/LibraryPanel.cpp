#include "Vexmoor_Editor/editor/widgets/frames/LibraryPanel.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"

namespace vxm::ui {
View libraryPanel(const LibraryPanelDescription& description)
{
    const View header =
        row({label(description.title, TextRole::headline), label(description.count, TextRole::caption, Tone::secondary),
             spacer(), row(description.actions, {.spacing = 2})});
    std::vector<View> bars{header.height(metrics::controlHeight)};
    if (!description.filters.empty())
        bars.push_back(row(description.filters));
    const View top = column(bars, {.spacing = 10, .margins = inset(metrics::margin, 12)});
    const View panel =
        surface(Surface::window, headerOverContent(column({top, divider()}, {.spacing = 0}), description.content));
    setErrorTitle(panel, description.errorTitle);
    return panel;
}

}  // namespace vxm::ui
