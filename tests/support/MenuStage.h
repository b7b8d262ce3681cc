#pragma once

#include "Platform/input/Controller.h"
#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"
#include "tests/support/SceneStage.h"

#include <utility>

namespace vxm::test {

/// Keeps the interface sounds that were played.
class InterfaceSoundLog : public InterfaceSoundPlaying {
public:
    void play(InterfaceSound sound) override { sounds_.push_back(sound); }
    /// Those since the last call.
    std::vector<InterfaceSound> take() { return std::exchange(sounds_, {}); }

private:
    std::vector<InterfaceSound> sounds_;
};

/// The texts of the labels that are shown at or below a node, in tree order.
std::vector<std::string> visibleTexts(const Node& root);

/// One line for each shown label that leaves the scene or overlaps another.
std::vector<std::string> layoutProblems(const Scene& scene);

/// A stage for screens of buttons, with a controller. It leaves the machine's devices released when it ends.
class MenuStage : public SceneStage {
public:
    using SceneStage::SceneStage;
    using SceneStage::show;
    ~MenuStage();

    /// Presents, and runs a frame more, in which the scene can arm its input.
    void show(ScenePresentationProviding& scene);

    /// Holds a key both physically and as delivered, or lets it go, and runs one frame.
    void hold(PresentationKey key, bool isDown = true);
    void tapAll(std::initializer_list<PresentationKey> keys);

    /// Connects the controller if need be, sets its controls and runs one frame.
    void holdGamepad(const ExtendedGamepad& controls);
    void holdRemote(const MicroGamepad& controls);
    /// Holds the controls for one frame, then runs one more.
    void tapGamepad(const ExtendedGamepad& controls);

    /// The shown button of that title in the scene that receives the pointer; throws when there is none.
    CRTButtonNode& button(std::string_view title) const;
    void clickButton(std::string_view title);
    /// Of the scene that receives the pointer.
    std::vector<std::string> texts() const;
};

}  // namespace vxm::test
