#pragma once

#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// The page of the player's tank: its capacities, movement, weapon and size, and its three sounds.
class KestrixPanel : public Page {
public:
    explicit KestrixPanel(Workspace& workspace, QWidget* parent = nullptr);

private:
    void setConfiguration(const KestrixConfiguration& configuration);
};

}  // namespace vxm
