#pragma once

#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// One place that the sidebar leads to.
struct ProjectNavigatorRow {
    std::string title;
    std::string symbol;
    EditorDestination destination;
};

struct ProjectNavigatorSection {
    std::string title;
    std::vector<ProjectNavigatorRow> rows;
};

/// The sidebar's places, by section; the "Map" row leads back to `mapDestination`.
std::vector<ProjectNavigatorSection> projectNavigatorSections(const EditorDestination& mapDestination);

/// The window's sidebar: the map, the game's settings, the libraries and the package's files. It never lists levels;
/// the "Map" row returns to the level last shown, and names it.
class ProjectNavigator : public Page {
public:
    explicit ProjectNavigator(Workspace& workspace, QWidget* parent = nullptr);

private:
    std::vector<ui::RowSection> sections() const;
};

}  // namespace vxm
