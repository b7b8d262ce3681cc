#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"
#include "Vexmoor_Editor/presentation/contract/PresentationInput.h"

#include <memory>
#include <span>

// A presented scene derives publicly from those of these interfaces that it needs, and the renderer finds them at run
// time. Input goes to the overlay when that can receive it, else to the content. The renderer holds a scene alive
// through every call, and defers a presentation that is asked for from inside one.

namespace vxm {

/// Told when it is shown, resized and taken away. The content begins first and ends last.
class PresentedSceneLifecycle {
public:
    virtual ~PresentedSceneLifecycle() = default;
    virtual void beginPresentation(const PresentationMetrics& metrics) = 0;
    virtual void updatePresentationMetrics(const PresentationMetrics& metrics) = 0;
    virtual void endPresentation() = 0;
};

/// Told whether the view runs: once it has begun, and whenever the view pauses or resumes.
class PresentationActivityReceiving {
public:
    virtual ~PresentationActivityReceiving() = default;
    virtual void presentationActivityDidChange(bool isActive) = 0;
};

/// Shares the renderer's input owner, from just before it begins.
class PresentationInputSessionReceiving {
public:
    virtual ~PresentationInputSessionReceiving() = default;
    virtual void attachPresentationInputSession(std::shared_ptr<PresentationInputSession> session) = 0;
    virtual void presentationInputOwnerDidChange(PresentationInputOwner owner) = 0;
};

/// Receives presses. Each one that begins is ended or cancelled exactly once.
class PresentationPointerReceiving {
public:
    virtual ~PresentationPointerReceiving() = default;
    virtual void receivePointer(PresentationPointerPhase phase, std::span<const PresentationPointerSample> samples) = 0;
};

/// Receives the cursor's place; no sample ends the hover.
class PresentationHoverReceiving {
public:
    virtual ~PresentationHoverReceiving() = default;
    virtual void updateHover(const std::optional<PresentationHoverSample>& sample) = 0;
};

/// Receives the scroll wheel.
class PresentationScrollReceiving {
public:
    virtual ~PresentationScrollReceiving() = default;
    virtual void handleScroll(const PresentationScrollSample& sample) = 0;
};

/// Content that receives key presses and releases, without repeats; no event releases every key.
class PresentationKeyboardReceiving {
public:
    virtual ~PresentationKeyboardReceiving() = default;
    virtual void receiveKey(const std::optional<PresentationKeyEvent>& event) = 0;
};

/// An overlay that takes the keys away from the content.
class PresentationKeyboardOverlayReceiving : public PresentationKeyboardReceiving {};

/// Content that is given the frame's unclamped seconds just before each update that advances its time.
class PresentationActiveTimeReceiving {
public:
    virtual ~PresentationActiveTimeReceiving() = default;
    virtual void receiveActiveElapsedTime(double elapsed) = 0;
};

/// Content that is given the frame's unclamped seconds even while its own time stands still.
class PresentationFrameTimeReceiving {
public:
    virtual ~PresentationFrameTimeReceiving() = default;
    virtual void advancePostProcessClock(double frameTime) = 0;
};

/// Content that is told the telemetry's number for the frame in which it is about to advance.
class PresentationRenderFrameContextReceiving {
public:
    virtual ~PresentationRenderFrameContextReceiving() = default;
    virtual void receiveRenderFrameContext(std::uint64_t frameID) = 0;
};

/// An overlay with work to do on each frame before the content is updated.
class PresentationPreContentUpdating {
public:
    virtual ~PresentationPreContentUpdating() = default;
    virtual void updateBeforeContent() = 0;
};

/// Content that can stop its own time.
class PresentationContentUpdateProviding {
public:
    virtual ~PresentationContentUpdateProviding() = default;
    virtual bool allowsContentUpdate() const = 0;
};

/// A scene that can ask for an update in which no time passes, to take in new geometry while it stands still.
class PresentationRendererPreparationProviding {
public:
    virtual ~PresentationRendererPreparationProviding() = default;
    /// Must be false after the next update.
    virtual bool requiresRendererPreparation() const = 0;
    /// Announces that the next update is such a one.
    virtual void beginRendererPreparation() = 0;
};

}  // namespace vxm
