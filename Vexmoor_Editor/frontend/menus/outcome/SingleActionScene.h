#pragma once

#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"
#include "Vexmoor_Editor/presentation/crt/CRTScene.h"

#include <functional>
#include <string>

namespace vxm {

/// A terminal screen with one button, which a click or a fresh confirm press activates, and one way out.
class SingleActionScene : public CRTScene, public PresentationHoverReceiving {
public:
    /// Runs once, from a frame or a pointer delivery.
    using Callback = std::function<void()>;

    CRTButtonNode& actionButton() const { return *button_; }

    void update(double currentTime) final;
    void updateHover(const std::optional<PresentationHoverSample>& sample) final;
    void presentationActivityDidChange(bool isActive) final;

protected:
    SingleActionScene(std::string buttonTitle, std::string buttonName,
                      std::shared_ptr<InterfaceSoundPlaying> soundPlayer, Callback onFinished);

    /// Runs each frame until the scene has finished, with the frame's capped seconds.
    virtual void animate(double /*seconds*/) {}
    /// What activating the button does. The base finishes.
    virtual void performAction();

    /// The safe area without a margin. `screenName` is for the message when nothing is left of it.
    Rect layoutArea(std::string_view screenName) const;
    /// Stands the button on `bottomCenter`, no smaller than a pointer needs. Returns where it is.
    Rect placeActionButton(double fontSize, Point bottomCenter, Size size);
    /// A button that is not offered is hidden and takes no input.
    void offerAction(bool isOffered);

private:
    void handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples) final;
    bool acceptsInput() const { return !finished_ && button_->state().isEnabled; }
    void activate();

    CRTButtonPtr button_;
    std::shared_ptr<InterfaceSoundPlaying> soundPlayer_;
    Callback onFinished_;
    FrameTimer timer_;
    bool previousFirePressed_ = false;
    bool finished_ = false;
};

}  // namespace vxm
