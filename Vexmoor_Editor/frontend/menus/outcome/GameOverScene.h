#pragma once

#include "Vexmoor_Editor/frontend/menus/outcome/SingleActionScene.h"

namespace vxm {

/// The screen after a lost attempt, on a tube that has seen better days.
class GameOverScene final : public SingleActionScene {
public:
    GameOverScene(std::shared_ptr<InterfaceSoundPlaying> soundPlayer, Callback onContinue);

private:
    bool usesReferenceRasterization() const override { return false; }
    CRTPostProcessConfiguration crtPostProcessConfiguration() const override;
    void layoutContent() override;

    LabelPtr title_;
    LabelPtr subtitle_;
};

}  // namespace vxm
