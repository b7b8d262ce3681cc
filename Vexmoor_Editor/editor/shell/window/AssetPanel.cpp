#include "Vexmoor_Editor/editor/shell/window/AssetPanel.h"

#include "Vexmoor_Editor/editor/shell/window/PageHost.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"

namespace vxm {
namespace {

const PageFactory* tabFactory(const EditorPages& pages, AssetPanelSection section)
{
    switch (section) {
    case AssetPanelSection::level: return &pages.mapInfoPanel;
    case AssetPanelSection::triggers: return &pages.triggerPanel;
    case AssetPanelSection::place: break;
    }
    return &pages.placementPanel;
}

}  // namespace

AssetPanel::AssetPanel(Workspace& workspace, const EditorPages& pages, QWidget* parent) : Page(workspace, parent)
{
    const auto section = ui::binding([&] { return workspace.assetPanelSection(); },
                                     [&](AssetPanelSection chosen) { workspace.selectAssetPanelSection(chosen); });
    const ui::View tabs =
        ui::segmentedControl("Map Utilities", {section,
                                               {{AssetPanelSection::place, "Palette", "paintbrush"},
                                                {AssetPanelSection::level, "Level", "info.circle"},
                                                {AssetPanelSection::triggers, "Triggers", "bolt.horizontal.circle"}}});
    const ui::View tab =
        new PageHost(workspace, [&] { return PageHost::Choice{tabFactory(pages, workspace.assetPanelSection())}; });
    const ui::View bar = ui::row({tabs.grow()}, {.margins = ui::inset(12, 8)});
    ui::setContent(this,
                   ui::surface(ui::Surface::window, ui::column({bar, ui::divider(), tab.grow()}, {.spacing = 0})));
}

}  // namespace vxm
