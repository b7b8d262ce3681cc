#pragma once

#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"
#include "Vexmoor_Editor/presentation/contract/SceneProtocols.h"
#include "Vexmoor_Editor/presentation/crt/MenuInput.h"
#include "Vexmoor_Editor/presentation/crt/PointerTracker.h"

#include <set>

namespace vxm {

/// The base of every terminal screen: its size, its tube look, its presentation and its confirm input.
///
/// A subclass builds its nodes under `contentRoot`, around an origin at the centre, and places them in `layoutContent`.
/// One that overrides an operation of the presentation calls the base's too.
class CRTScene : public Scene,
                 public ScenePresentationProviding,
                 public PresentedSceneLifecycle,
                 public PresentationActivityReceiving,
                 public PresentationPointerReceiving,
                 public PresentationKeyboardReceiving,
                 public PresentationInputSessionReceiving {
public:
    /// Scene units for each `referenceShortSide`, and equally the raster pixels to a scene unit.
    static constexpr double referenceMultiplier = 2;
    /// The most that one frame advances an animation, so that a stall cannot skip it.
    static constexpr double maximumAnimationStep = 1.0 / 15;

    CRTScene();

    Node& contentRoot() const { return *contentRoot_; }
    bool isPresented() const { return presentationMetrics_.has_value(); }
    const std::optional<PresentationMetrics>& presentationMetrics() const { return presentationMetrics_; }

    PresentationInputOwner presentationInputOwner() const;
    /// Returns whether the owner changed.
    bool setPresentationInputOwner(PresentationInputOwner owner);

    ScenePresentation scenePresentation() override;
    void beginPresentation(const PresentationMetrics& metrics) override;
    void updatePresentationMetrics(const PresentationMetrics& metrics) override;
    void endPresentation() override;
    /// Becoming inactive cancels the buttons' presses, forgets the keys and disarms fire.
    void presentationActivityDidChange(bool isActive) override;
    void receivePointer(PresentationPointerPhase phase, PointerSamples samples) final;
    void receiveKey(const std::optional<PresentationKeyEvent>& event) final;
    void attachPresentationInputSession(std::shared_ptr<PresentationInputSession> session) final;
    void presentationInputOwnerDidChange(PresentationInputOwner owner) final;

protected:
    /// Whether the scene is 432 units high, or else as large as the view.
    virtual bool usesReferenceRasterization() const { return true; }
    virtual CRTPostProcessConfiguration crtPostProcessConfiguration() const;

    /// Runs when a presentation begins, and whenever its metrics or the scene's size change.
    virtual void layoutContent() {}
    /// The base hands the owner to the buttons, list rows and settings panels under `contentRoot`.
    virtual void inputOwnerDidChange(PresentationInputOwner owner);
    /// The base counts a touch anywhere as fire; a scene with buttons replaces that.
    virtual void handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples);
    virtual void handleKeyEvent(const std::optional<PresentationKeyEvent>& event);

    /// Stops with "`screenName` layout requires presentation metrics" outside a presentation.
    PresentationSceneGeometry layoutGeometry(std::string_view screenName) const;
    /// The safe rectangle less `margin` on every side. Stops with "`screenName` safe area leaves no layout space …"
    /// when nothing is left.
    Rect insetSafeArea(const PresentationSceneGeometry& geometry, double margin, std::string_view screenName) const;

    const PressedKeys& pressedPresentationKeys() const { return pressedKeys_; }
    /// Space, Return, a controller's confirm button or a touch is held.
    bool isFirePressed() const;
    /// The confirm rule, once a frame: a tap, or fire held after this has seen it released. It stays true while fire
    /// stays held, and leaves the input owner to the caller.
    bool pollConfirm();

private:
    void didChangeSize(Size oldSize) final;
    void applyPresentationMetrics(const PresentationMetrics& metrics);
    void releaseInput();

    NodePtr contentRoot_;
    std::optional<PresentationMetrics> presentationMetrics_;
    std::shared_ptr<PresentationInputSession> inputSession_;
    PresentationInputOwner standaloneInputOwner_ = PresentationInputOwner::focus;
    PressedKeys pressedKeys_;
    std::set<PresentationPointerID> activeDirectPointers_;
    bool fireArmed_ = false;
    bool pointerTapped_ = false;
};

/// Measures the time from one frame to the next.
class FrameTimer {
public:
    struct Step {
        double raw = 0;
        /// At most `CRTScene::maximumAnimationStep`.
        double capped = 0;
    };

    /// The first frame, and one whose time runs backwards, last no time.
    Step advance(double currentTime);

private:
    std::optional<double> lastTime_;
};

}  // namespace vxm
