#pragma once

#include "Vexmoor_Editor/editor/libraries/common/LibraryPage.h"

namespace vxm {

/// The library of static tiles, autotiles, lasers, key walls and touch walls.
class TilePanel : public LibraryPage {
public:
    TilePanel(Workspace& workspace, QWidget* parent);

private:
    ui::View addMenu();
    std::optional<std::string> duplicateObstacle() const;
};

}  // namespace vxm
