#pragma once

#include "Vexmoor_Editor/frontend/menus/outcome/SingleActionScene.h"
#include "Vexmoor_Editor/frontend/menus/outcome/TypewriterNode.h"

namespace vxm {

/// Types a level's survivor count and briefing onto the terminal. Its button first shows all, and then goes on.
class BriefingScene final : public SingleActionScene {
public:
    BriefingScene(Int survivorCount, const std::optional<std::string>& briefingText,
                  std::shared_ptr<InterfaceSoundPlaying> soundPlayer, Callback onFinished);

private:
    void layoutContent() override;
    void animate(double seconds) override;
    void performAction() override;
    void updateButtonTitle();

    std::shared_ptr<TypewriterNode> typewriter_;
};

}  // namespace vxm
