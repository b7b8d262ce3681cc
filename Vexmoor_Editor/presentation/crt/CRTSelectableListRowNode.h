#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/presentation/crt/CRTInputResponder.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"
#include "Vexmoor_Editor/presentation/crt/TerminalText.h"

namespace vxm {

/// A list row with a text at each end. Its scene does the hit testing. Every change redraws it.
class CRTSelectableListRowNode : public Node, public CRTInputResponder {
public:
    struct State {
        bool isEnabled = true;
        bool isFocused = false;
        bool isSelected = false;
        bool isPressed = false;
        /// While the row is enabled and not highlighted.
        Color trailingColor = CRTPalette::textGreen;

        bool operator==(const State&) const = default;
    };

    explicit CRTSelectableListRowNode(std::string leading = {}, std::string trailing = {});

    void setTexts(std::string_view leading, std::string_view trailing = {});
    LabelNode& leadingLabel() const { return *leadingLabel_; }
    LabelNode& trailingLabel() const { return *trailingLabel_; }
    SpriteNode& background() const { return *background_; }

    /// Call it before `layout`.
    void setFontSize(double fontSize);
    /// Places the row in its parent's coordinates. Texts that do not fit are shrunk together.
    void layout(const Rect& rect, double textInset);
    const Rect& hitRect() const { return hitRect_; }

    const State& state() const { return state_; }
    void setState(const State& state);
    PresentationInputOwner presentationInputOwner() const { return owner_; }
    void setPresentationInputOwner(PresentationInputOwner owner) override;

private:
    bool textsFit() const;
    void fitTexts();
    void setLabelSizes(double fontSize);
    void refreshAppearance();

    std::shared_ptr<SpriteNode> background_;
    LabelPtr leadingLabel_;
    LabelPtr trailingLabel_;
    double fontSize_ = 14;
    Rect hitRect_;
    double textInset_ = 0;
    State state_;
    PresentationInputOwner owner_ = PresentationInputOwner::focus;
};

}  // namespace vxm
