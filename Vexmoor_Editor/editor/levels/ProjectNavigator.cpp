#include "Vexmoor_Editor/editor/levels/ProjectNavigator.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/NavigationActions.h"

namespace vxm {

std::vector<ProjectNavigatorSection> projectNavigatorSections(const EditorDestination& mapDestination)
{
    using enum EditorDestination::Kind;
    const auto page = [](EditorDestination::Kind kind) { return EditorDestination::page(kind); };
    return {
        {"Game",
         {{"Map", "map", mapDestination},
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
    for (const ProjectNavigatorSection& group : projectNavigatorSections(map)) {
        ui::RowSection section;
        section.title = group.title;
        section.count = group.rows.size();
        for (std::size_t index = 0; index < group.rows.size(); ++index) {
            if (group.rows[index].destination == workspace.destination())
                section.selected = index;
        }
        section.row = [rows = group.rows, map, mapDetail](std::size_t index) {
            ui::Row row{.title = rows[index].title, .symbol = rows[index].symbol};
            if (rows[index].destination == map && rows[index].title == "Map")
                row.accessories.push_back({.text = mapDetail});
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
