#pragma once

#include "Platform/scene/EffectNode.h"
#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"
#include "Vexmoor_Editor/presentation/crt/CRTScene.h"

namespace vxm {

/// The box in which the manager speaks: it acquires a signal, types its text, waits, and releases the signal.
class ManagerMessagePresentation : public Node {
public:
    enum class Phase { acquiring, typing, ready, releasing };
    /// What one frame brought to an end.
    enum class Event { none, typingCompleted, releaseCompleted };

    ManagerMessagePresentation();

    /// None while there is no message.
    std::optional<Phase> phase() const { return phase_; }
    bool isInteractive() const { return phase_ == Phase::typing || phase_ == Phase::ready; }
    bool canDismiss() const { return phase_ == Phase::ready; }
    bool isFastTyping() const { return isFastTyping_; }
    CRTButtonNode& actionButton() const { return *actionButton_; }

    /// The text must be a valid manager message.
    void begin(std::string_view text, TexturePtr boxTexture, ShaderPtr crtShader);
    /// The button goes at the bottom of the area, and the box in the middle of the rest.
    void layout(const Rect& area, Size minimumTarget);
    Event update(double currentTime);
    void revealFaster() { isFastTyping_ = true; }
    void dismiss();
    /// Back to no message, hidden.
    void reset();

private:
    struct TextLine {
        std::string text;
        /// The characters of the display text that come before the line.
        std::size_t startOffset = 0;
        LabelPtr label;
    };

    struct Signal;

    void buildTextLines(std::string_view body);
    void layoutBox(const Rect& area);
    void enter(Phase phase);
    /// Returns whether the transition is over.
    bool advanceSignal(const Signal& signal, double seconds);
    /// Returns whether all of the text shows.
    bool advanceTyping(double seconds);
    void renderReveal(std::size_t count);

    std::shared_ptr<EffectNode> effectNode_;
    NodePtr contentRoot_;
    std::shared_ptr<SpriteNode> messageBox_;
    CRTButtonPtr actionButton_;

    std::vector<TextLine> textLines_;
    std::size_t characterCount_ = 0;
    std::size_t boxWidthCharacters_ = 0;

    std::optional<Phase> phase_;
    FrameTimer timer_;
    /// While typing, already multiplied by the fast-typing factor.
    double phaseElapsed_ = 0;
    bool isFastTyping_ = false;
    std::size_t renderedRevealCount_ = 0;
};

}  // namespace vxm
