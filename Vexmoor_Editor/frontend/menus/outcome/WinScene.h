#pragma once

#include "Vexmoor_Editor/frontend/menus/outcome/SingleActionScene.h"

namespace vxm {

/// The screen after the last level.
class WinScene final : public SingleActionScene {
public:
    WinScene(std::string returnTitle, std::shared_ptr<InterfaceSoundPlaying> soundPlayer, Callback onRestart);

private:
    void layoutContent() override;

    LabelPtr title_;
    LabelPtr detail_;
};

}  // namespace vxm
