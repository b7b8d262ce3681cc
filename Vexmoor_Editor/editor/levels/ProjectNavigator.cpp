#include "Vexmoor_Editor/editor/levels/ProjectNavigator.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/NavigationActions.h"

namespace vxm {
namespace {

/// One place that the sidebar leads to.
struct ProjectNavigatorRow {
    std::string title;
    std::string symbol;
    EditorDestination destination;
    /// Quiet text at the row's end.
    std::string detail{};
};

struct ProjectNavigatorSection {
    std::string title;
    std::vector<ProjectNavigatorRow> rows;
};

/// The sidebar's places, by section; the "Map" row leads back to `mapDestination`, and shows `mapDetail`.
std::vector<ProjectNavigatorSection> projectNavigatorSections(const EditorDestination& mapDestination,
                                                              const std::string& mapDetail)
{
    using enum EditorDestination::Kind;
    const auto page = [](EditorDestination::Kind kind) { return EditorDestination::page(kind); };
    return {
        {"Game",
         {{"Map", "map", mapDestination, mapDetail},
          {"Gameplay", "gamecontroller", page(gameplay)},
          {"Kestrix", "gamecontroller.fill", page(kestrix)},
          {"Audio", "waveform", page(audio)},
          {"Font", "textformat", page(font)}}},
        {"Library",
         {{"Personas", "person.crop.rectangle.stack", page(personas)},
          {"Tiles", "square.grid.3x3", page(tiles)},
          {"Mobs", "person.2", page(mobs)},
          {"Powerups", "bolt.circle", page(powerups)},
          {"Sound Library", "waveform", page(soundEffects)}}},
        {"Resources", {{"Files", "shippingbox", page(files)}}},
    };
}

}  // namespace

ProjectNavigator::ProjectNavigator(Workspace& workspace, QWidget* parent) : Page(workspace, parent)
{
    auto* list = new ui::RowList(ui::RowStyle::compact, [this] { return sections(); });
    list->setAccessibleName("Sidebar");
    list->setSurface(ui::Surface::sidebar);
    ui::setContent(this, list);
}

std::vector<ui::RowSection> ProjectNavigator::sections() const
{
    Workspace& workspace = this->workspace();
    const EditorDestination map = EditorDestination::level(workspace.lastLevelID());
    const std::string mapDetail = actions::levelDetailTitle(workspace.campaign(), workspace.lastLevelID());
    std::vector<ui::RowSection> shown;
    for (const ProjectNavigatorSection& group : projectNavigatorSections(map, mapDetail)) {
        ui::RowSection section;
        section.title = group.title;
        section.count = group.rows.size();
        for (std::size_t index = 0; index < group.rows.size(); ++index) {
            if (group.rows[index].destination == workspace.destination())
                section.selected = index;
        }
        section.row = [rows = group.rows](std::size_t index) {
            const ProjectNavigatorRow& place = rows[index];
            ui::Row row{.title = place.title, .symbol = place.symbol};
            if (!place.detail.empty())
                row.accessories.push_back({.text = place.detail});
            return row;
        };
        section.select = [&workspace, rows = group.rows](std::size_t index) {
            workspace.navigate(rows[index].destination);
        };
        shown.push_back(std::move(section));
    }
    return shown;
}

}  // namespace vxm
