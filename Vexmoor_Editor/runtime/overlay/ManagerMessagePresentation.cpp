#include "Vexmoor_Editor/runtime/overlay/ManagerMessagePresentation.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Platform/base/Text.h"
#include "VXMMapCore/validation/ManagerMessage.h"
#include "Vexmoor_Editor/presentation/contract/CRTSubtreeEffect.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

#include <fmt/format.h>

#include <ranges>

namespace vxm {

/// One of the box's two transitions, which move in whole steps.
struct ManagerMessagePresentation::Signal {
    static constexpr double stepsPerSecond = 30;
    static constexpr float seed = 1999;

    float mode;
    float stepCount;
    double duration;

    static constexpr Signal acquisition() { return {1, 6, 0.18}; }
    static constexpr Signal release() { return {2, 4, 0.12}; }

    ShaderValue transition(double elapsed) const
    {
        const float step = std::min(stepCount - 1, static_cast<float>(std::floor(elapsed * stepsPerSecond)));
        return {mode, step, stepCount, seed};
    }
};

namespace {

constexpr CRTPostProcessConfiguration tubeLook{
    .glowIntensity = 0.05F, .scanlineDepth = 0.14F, .vignetteIntensity = 1.2F};
constexpr double charactersPerSecond = 30;
constexpr double fastTypingFactor = 10;

constexpr double largestFontSize = 15;
constexpr double lineHeightFactor = 1.15;
/// The characters that stand free on each side of the longest line.
constexpr std::size_t textPadding = 2;
constexpr double leastButtonHeight = 24;
constexpr double buttonGap = 8;

void requireValidMessage(std::string_view body)
{
    std::vector<std::string> descriptions;
    for (const MapTriggerValidationIssue& issue : MapTriggerValidation::validateManagerMessage(body))
        descriptions.push_back(issue.description());
    if (!descriptions.empty())
        fatal("Manager message presentation received invalid authored text: " + text::join(descriptions, " "));
}

std::size_t columnCount(std::string_view displayText)
{
    std::size_t longest = 0;
    for (const std::string_view line : text::split(displayText, '\n'))
        longest = std::max(longest, text::characterCount(line));
    return std::clamp(longest, MapTriggerValidation::minimumManagerMessageLineLength,
                      MapTriggerValidation::maximumManagerMessageLineLength);
}

std::string_view firstCharacters(std::string_view line, std::size_t count)
{
    std::size_t length = 0;
    for (const std::string_view character : text::characters(line) | std::views::take(count))
        length += character.size();
    return line.substr(0, length);
}

}  // namespace

ManagerMessagePresentation::ManagerMessagePresentation()
    : effectNode_(add<EffectNode>()),
      contentRoot_(effectNode_->add()),
      messageBox_(contentRoot_->add<SpriteNode>(Color::clear(), Size{})),
      actionButton_(addCRTButton(*this, "REVEAL FASTER", "manager-message-action"))
{
    setName("manager-message-presentation");
    setZPosition(20);
    effectNode_->setName("manager-message-crt-effect");
    contentRoot_->setName("manager-message-content");
    messageBox_->setName("manager-message-box");
    messageBox_->setCenterRect(Rect{0.25, 0.25, 0.5, 0.5});
    messageBox_->setZPosition(1);
    reset();
}

void ManagerMessagePresentation::begin(std::string_view text, TexturePtr boxTexture, ShaderPtr crtShader)
{
    require(isHidden(), "Manager message presentation began while another message was active");
    requireValidMessage(text);

    messageBox_->setTexture(std::move(boxTexture));
    CRTSubtreeEffect::setEffect(tubeLook, std::move(crtShader), *effectNode_);
    CRTSubtreeEffect::setTransition(Signal::acquisition().transition(0), *effectNode_);
    buildTextLines(text);
    enter(Phase::acquiring);
    setHidden(false);
}

void ManagerMessagePresentation::buildTextLines(std::string_view body)
{
    const std::string displayText = MapTriggerValidation::displayText(body);
    characterCount_ = text::characterCount(displayText);
    boxWidthCharacters_ = columnCount(displayText) + 2 * textPadding;

    for (ManagerMessageLine& line : MapTriggerValidation::managerMessageLines(body)) {
        const TerminalLabelStyle style{.name = fmt::format("manager-message-text-{}", textLines_.size()),
                                       .horizontal = HorizontalAlignment::left,
                                       .vertical = VerticalAlignment::baseline,
                                       .zPosition = 2};
        textLines_.push_back({std::move(line.text), line.startOffset,
                              addTerminalLabel(*contentRoot_, {}, CRTPalette::textGreen, style)});
    }
}

void ManagerMessagePresentation::layout(const Rect& area, Size minimumTarget)
{
    require(area.isFinite() && !area.isEmpty() && minimumTarget.isFinite() && !minimumTarget.isEmpty(),
            "Manager message presentation requires finite positive layout geometry");
    const Size button{std::max(minimumTarget.width, area.width / 2), std::max(minimumTarget.height, leastButtonHeight)};
    if (button.width > area.width || button.height + buttonGap >= area.height)
        fatal("Manager message presentation cannot fit its action target in " + text::describe(area));

    placeButton(*actionButton_, std::min(button.height / 2.5, largestFontSize),
                Rect::at({area.midX() - button.width / 2, area.minY()}, button));
    if (!isHidden())
        layoutBox(Rect::fromEdges(area.minX(), area.minY() + button.height + buttonGap, area.maxX(), area.maxY()));
}

void ManagerMessagePresentation::layoutBox(const Rect& area)
{
    // The frame takes a character on each side, and three lines between top and bottom.
    const double columns = static_cast<double>(boxWidthCharacters_) + 2;
    const double rows = static_cast<double>(textLines_.size()) + 3;
    const double characterWidth = terminalCharacterWidth();
    const double fontSize =
        std::min({area.width / (characterWidth * columns), area.height / (lineHeightFactor * rows), largestFontSize});
    const Size cell{characterWidth * fontSize, lineHeightFactor * fontSize};

    const Rect box = Rect::centered(area.center(), {cell.width * columns, cell.height * rows});
    messageBox_->setPosition(box.center());
    messageBox_->setSize(box.size());
    CRTSubtreeEffect::setLayoutSize(box.size(), *effectNode_);

    Point pen{box.minX() + cell.width * (1 + textPadding), box.maxY() - 2 * cell.height - fontSize / 4};
    for (const TextLine& line : textLines_) {
        placeLabel(*line.label, fontSize, pen);
        pen.y -= cell.height;
    }
}

ManagerMessagePresentation::Event ManagerMessagePresentation::update(double currentTime)
{
    if (!phase_)
        return Event::none;

    const double seconds = timer_.advance(currentTime).capped;
    if (phase_ == Phase::acquiring && advanceSignal(Signal::acquisition(), seconds)) {
        CRTSubtreeEffect::setTransition(CRTSubtreeEffect::identityTransition, *effectNode_);
        enter(Phase::typing);
    } else if (phase_ == Phase::typing && advanceTyping(seconds)) {
        enter(Phase::ready);
        return Event::typingCompleted;
    } else if (phase_ == Phase::releasing && advanceSignal(Signal::release(), seconds)) {
        return Event::releaseCompleted;
    }
    return Event::none;
}

void ManagerMessagePresentation::dismiss()
{
    require(canDismiss(), "Manager message dismissal requires fully revealed text");
    renderReveal(0);
    timer_ = {};
    enter(Phase::releasing);
    CRTSubtreeEffect::setTransition(Signal::release().transition(0), *effectNode_);
}

void ManagerMessagePresentation::reset()
{
    actionButton_->cancelPress();
    for (const TextLine& line : textLines_)
        line.label->removeFromParent();
    textLines_.clear();
    phase_.reset();
    timer_ = {};
    isFastTyping_ = false;
    renderedRevealCount_ = 0;
    setHidden(true);
}

void ManagerMessagePresentation::enter(Phase phase)
{
    phase_ = phase;
    phaseElapsed_ = 0;
}

bool ManagerMessagePresentation::advanceSignal(const Signal& signal, double seconds)
{
    phaseElapsed_ += seconds;
    CRTSubtreeEffect::setTransition(signal.transition(phaseElapsed_), *effectNode_);
    return phaseElapsed_ >= signal.duration;
}

bool ManagerMessagePresentation::advanceTyping(double seconds)
{
    phaseElapsed_ += seconds * (isFastTyping_ ? fastTypingFactor : 1);
    renderReveal(std::min(characterCount_, static_cast<std::size_t>(phaseElapsed_ * charactersPerSecond)));
    return renderedRevealCount_ == characterCount_;
}

void ManagerMessagePresentation::renderReveal(std::size_t count)
{
    if (std::exchange(renderedRevealCount_, count) == count)
        return;
    for (const TextLine& line : textLines_)
        line.label->setText(firstCharacters(line.text, count - std::min(count, line.startOffset)));
}

}  // namespace vxm
