#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"
#include "Vexmoor_Editor/runtime/overlay/GameplayPauseState.h"

namespace vxm {

/// The nodes of the pause button, the pause menu and its confirmation.
class PausePresentation : public Node {
public:
    /// All that decides the look.
    struct Appearance {
        GameplayPauseState state = GameplayPauseState::running;
        /// Only for a confirmation.
        PauseConfirmationIntent intent = PauseConfirmationIntent::restart;
        PauseAction focused = PauseAction::continueGame;
        std::optional<PauseAction> hovered{};
        std::optional<PauseAction> pressed{};
    };

    explicit PausePresentation(TexturePtr pauseTexture);

    void layout(const PresentationSceneGeometry& geometry);
    void show(const Appearance& appearance);

    /// The actions of the buttons that are shown, in the order in which the focus moves.
    std::vector<PauseAction> focusOrder() const;
    /// Among the targets that are shown.
    std::optional<PauseAction> pauseAction(Point location) const;
    /// The right edge of the pause button's target, on the button's centre line.
    Point statusRowOrigin() const { return {pauseButtonHitRect_.maxX(), pauseButton_->position().y}; }

private:
    struct Choice {
        CRTButtonPtr button;
        PauseAction action;
    };

    void layoutMenu(const Rect& safeRect, double fontSize, Size buttonSize);
    void layoutConfirmation(const Rect& safeRect, double fontSize, Size minimumTarget, double buttonHeight);
    void showIntent(PauseConfirmationIntent intent);
    std::span<const Choice> shownChoices() const;

    std::shared_ptr<SpriteNode> pauseButton_;
    Rect pauseButtonHitRect_;
    std::shared_ptr<SpriteNode> backdrop_;

    NodePtr menu_;
    LabelPtr title_;
    std::vector<Choice> menuChoices_;

    NodePtr confirmation_;
    std::shared_ptr<ShapeNode> confirmationFrame_;
    LabelPtr confirmationTitle_;
    LabelPtr confirmationBody_;
    /// The confirm button, then the cancel button.
    std::vector<Choice> confirmationChoices_;
};

}  // namespace vxm
