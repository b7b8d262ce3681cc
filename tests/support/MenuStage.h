#pragma once

#include "Platform/input/Controller.h"
#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"
#include "Vexmoor_Editor/resources/PreparedTerminalFont.h"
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

/// One line for each shown label that leaves the scene, overlaps another, crosses a drawn outline or lies on a button
/// of which it is no part.
std::vector<std::string> layoutProblems(const Scene& scene);

/// One line for each pair of shown texts that do not overlap but lie closer than the least text gap, so that the glow
/// runs them together. Box-drawing lines are frames, which may join.
std::vector<std::string> touchingTexts(const Scene& scene);

/// Runs the body with the campaign's font and with a square-celled 8×8 one, each at 1280×720 and at 1920×1080, on a
/// stage cleared of presentations. The body is told which of the four it runs in.
void forEveryFontAndSize(SceneStage& stage, const PreparedTerminalFont& font,
                         const std::function<void(const std::string& which)>& body);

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
