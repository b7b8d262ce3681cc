#pragma once

#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"
#include "Vexmoor_Editor/presentation/crt/MenuInput.h"
#include "Vexmoor_Editor/runtime/overlay/ManagerMessagePresentation.h"

#include <functional>

namespace vxm {

/// Hurries and dismisses a manager message, and keeps its button. Fire that was held when the message began, or when
/// its text became complete, must be released before it counts.
class ManagerMessageInput {
public:
    /// `onFocusInputAccepted` runs before any key or controller input takes effect.
    ManagerMessageInput(std::shared_ptr<ManagerMessagePresentation> message,
                        std::shared_ptr<InterfaceSoundPlaying> soundPlayer, std::function<void()> onFocusInputAccepted);

    /// Call it when the message has begun.
    void begin(const PressedKeys& keys);
    /// One frame, before the message's own.
    void update(const PressedKeys& keys);
    void typingDidComplete();

    void handlePointer(PresentationPointerPhase phase, PointerSamples samples);
    void updateHover(const std::optional<PresentationHoverSample>& sample);
    void setPresentationInputOwner(PresentationInputOwner owner);
    /// Forgets all input.
    void reset();

private:
    struct Latches {
        bool isArmed = false;
        bool isDismissArmed = false;
        bool wasHeld = false;
        bool isPointerPressPending = false;
        bool isHovered = false;
    };

    void activate();
    void refreshManagerAction();

    std::shared_ptr<ManagerMessagePresentation> message_;
    std::shared_ptr<InterfaceSoundPlaying> soundPlayer_;
    std::function<void()> onFocusInputAccepted_;
    Latches latches_;
};

}  // namespace vxm
