#pragma once

#include "Platform/scene/ShapeNode.h"
#include "Vexmoor_Editor/presentation/crt/CRTInputResponder.h"
#include "Vexmoor_Editor/presentation/crt/PointerTracker.h"
#include "Vexmoor_Editor/presentation/crt/TerminalText.h"

namespace vxm {

/// A titled button with a rounded outline, a hover wash and focus brackets. Every change redraws it.
class CRTButtonNode : public Node, public CRTInputResponder {
public:
    enum class Role { standard, primary };

    struct State {
        bool isEnabled = true;
        bool isFocused = false;
        bool isHovered = false;
        bool isPressed = false;

        bool operator==(const State&) const = default;
    };

    explicit CRTButtonNode(std::string title, Role role = Role::standard);

    Role role() const { return role_; }
    const std::string& title() const { return label_->text(); }
    /// A press that began under another title does not activate.
    void setTitle(std::string_view title);
    LabelNode& label() const { return *label_; }
    ShapeNode& background() const { return *background_; }

    /// Call it before `layout`, which derives its radii and insets from it.
    void setFontSize(double fontSize);
    /// Places the button in its parent's coordinates, and cancels any press. A title that does not fit is shrunk.
    void layout(const Rect& rect);
    const Rect& hitRect() const { return hitRect_; }
    /// Where the button draws, its focus brackets included, in its parent's coordinates.
    Rect drawnRect() const;

    const State& state() const { return state_; }
    /// A disabled button loses its press, and is never focused, hovered or pressed.
    void setState(const State& state);
    PresentationInputOwner presentationInputOwner() const { return owner_; }
    void setPresentationInputOwner(PresentationInputOwner owner) override;
    bool showsFocus() const { return !focusIndicator_->isHidden(); }
    bool showsHover() const { return !hoverIndicator_->isHidden(); }

    /// Returns whether this delivery activates the button. `target` replaces `hitRect` in the hit test.
    bool handlePointer(PresentationPointerPhase phase, PointerSamples samples, std::optional<Rect> target = {});
    /// A captured pointer is over the button.
    bool pointerIsPressed() const { return pointer_.isOverPressedTarget(); }
    /// Also ends the hover.
    void cancelPress() override;

private:
    void fitTitle();
    double focusOutset() const;
    void refreshAppearance();

    Role role_;
    std::shared_ptr<ShapeNode> background_;
    std::shared_ptr<ShapeNode> hoverIndicator_;
    std::shared_ptr<ShapeNode> focusIndicator_;
    LabelPtr label_;
    double fontSize_ = 14;
    Rect hitRect_;
    State state_;
    PresentationInputOwner owner_ = PresentationInputOwner::focus;
    PointerTracker<std::string> pointer_;
};

using CRTButtonPtr = std::shared_ptr<CRTButtonNode>;

/// Makes a named button and adds it.
CRTButtonPtr addCRTButton(Node& parent, std::string title, std::string name, double zPosition = 0,
                          CRTButtonNode::Role role = CRTButtonNode::Role::standard);

/// Sets the font size and lays out.
void placeButton(CRTButtonNode& button, double fontSize, const Rect& rect);

}  // namespace vxm
