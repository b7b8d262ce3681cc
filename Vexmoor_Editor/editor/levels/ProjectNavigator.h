#pragma once

#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// The window's sidebar: the map, the game's settings, the libraries and the package's files. It never lists levels;
/// the "Map" row returns to the level last shown, and names it.
class ProjectNavigator : public Page {
public:
    explicit ProjectNavigator(Workspace& workspace, QWidget* parent = nullptr);

private:
    std::vector<ui::RowSection> sections() const;
};

}  // namespace vxm
