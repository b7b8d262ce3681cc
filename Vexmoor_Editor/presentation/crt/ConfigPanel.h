#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"
#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"
#include "Vexmoor_Editor/presentation/contract/SceneProtocols.h"
#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"
#include "Vexmoor_Editor/presentation/crt/MenuInput.h"

#include <functional>

namespace vxm {

/// The settings screen as a node, for the front end and the pause menu. Its host forwards input to it, calls `update`
/// on every frame, and gives it the input owner with `propagateInputOwner`.
class ConfigPanel : public Node, public CRTInputResponder, public PresentationHoverReceiving {
public:
    /// The rows, in the order in which the focus moves.
    enum class Focus { geometry, coreBloom, wideBloom, music, sfx, haptics, back };

    /// `onFocusInputAccepted` runs before any key or controller input takes effect.
    ConfigPanel(std::shared_ptr<FeedbackPreferencesEditing> feedbackPreferences,
                std::shared_ptr<RenderQualityPreferencesEditing> renderQualityPreferences,
                std::shared_ptr<InterfaceSoundPlaying> soundPlayer, std::function<void()> onFocusInputAccepted,
                std::function<void()> onBack);

    /// The margins lie inside the safe rectangle; the backdrop blanks the whole scene.
    void layout(const PresentationSceneGeometry& geometry, double horizontalMargin, double verticalMargin);

    /// One frame of keyboard and controller input.
    void update();
    void resetFocusAndInput();
    void presentationActivityDidChange(bool isActive);
    void handleKeyEvent(const std::optional<PresentationKeyEvent>& event);
    void handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples);
    void updateHover(const std::optional<PresentationHoverSample>& sample) override;
    void setPresentationInputOwner(PresentationInputOwner owner) override;

    Focus focus() const { return focus_; }
    /// Redraws from the preferences.
    void refreshAppearance();

private:
    /// A button: the row that it lies in, and the step that it takes in a value row.
    struct Action {
        Focus row;
        int step = 0;

        bool operator==(const Action&) const = default;
    };

    struct Control {
        CRTButtonPtr button;
        Action action;
    };

    struct RowNodes {
        Focus focus;
        LabelPtr name;
        std::shared_ptr<ShapeNode> focusReticle;
        CRTButtonPtr decrement;
        LabelPtr value;
        CRTButtonPtr increment;
    };

    /// What a value row shows.
    struct RowValue {
        std::string text;
        bool canDecrement = false;
        bool canIncrement = false;
    };

    struct Metrics;

    LabelPtr addLabel(std::string text, std::string name, Color color);
    CRTButtonPtr addControl(std::string title, std::string name, Action action);
    void addValueRow(Focus focus, std::string title, const std::string& identifier);
    static void layoutValueRow(const RowNodes& row, const Rect& rect, const Metrics& metrics);

    RowValue value(Focus row) const;
    bool showsFocus(Focus row) const { return owner_ == PresentationInputOwner::focus && focus_ == row; }
    void refreshButton(CRTButtonNode& button, Action action, bool isEnabled = true);

    std::optional<Action> actionAt(Point location) const;
    void moveFocus(int offset);
    void adjustFocusedValue(int offset);
    void perform(Action action);
    bool stepValue(Action action);

    std::shared_ptr<FeedbackPreferencesEditing> feedbackPreferences_;
    std::shared_ptr<RenderQualityPreferencesEditing> renderQualityPreferences_;
    std::shared_ptr<InterfaceSoundPlaying> soundPlayer_;
    std::function<void()> onFocusInputAccepted_;
    std::function<void()> onBack_;

    std::shared_ptr<SpriteNode> backdrop_;
    LabelPtr titleLabel_;
    LabelPtr displayHeading_;
    LabelPtr feedbackHeading_;
    LabelPtr instructionLabel_;
    LabelPtr hapticsLabel_;
    std::vector<RowNodes> rows_;
    CRTButtonPtr hapticsButton_;
    CRTButtonPtr backButton_;
    std::vector<Control> controls_;

    PointerTracker<Action> pointer_;
    PressedKeys pressedKeys_;
    MenuInputSampler input_;
    Focus focus_ = Focus::geometry;
    PresentationInputOwner owner_ = PresentationInputOwner::focus;
};

}  // namespace vxm
