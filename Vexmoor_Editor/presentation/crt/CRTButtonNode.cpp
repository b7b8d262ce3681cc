#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

namespace vxm {
namespace {

using namespace CRTPalette;

constexpr Color buttonShade = Color::gray(0, 0.62);
constexpr Color hoverWash = darkGreen.withAlpha(0.18);

/// The share of the button that a shrunk title takes, so that it stands clear of the outline.
constexpr double shrunkTitleShare = 0.88;

}  // namespace

CRTButtonNode::CRTButtonNode(std::string title, Role role)
    : role_(role),
      background_(add<ShapeNode>()),
      hoverIndicator_(add<ShapeNode>()),
      focusIndicator_(add<ShapeNode>()),
      label_(addTerminalLabel(*this, std::move(title), textGreen, {.zPosition = 1}))
{
    background_->setLineWidth(role == Role::primary ? 2 : 1);

    hoverIndicator_->setFillColor(hoverWash);
    hoverIndicator_->setStrokeColor(signalGreen);
    hoverIndicator_->setZPosition(0.5);

    focusIndicator_->setStrokeColor(highlightGreen);
    focusIndicator_->setLineWidth(background_->lineWidth());
    focusIndicator_->setLineCap(LineCap::square);
    focusIndicator_->setZPosition(0.75);

    label_->setFontSize(fontSize_);
    refreshAppearance();
}

void CRTButtonNode::setTitle(std::string_view title)
{
    if (title == label_->text())
        return;
    label_->setText(title);
    fitTitle();
}

void CRTButtonNode::setFontSize(double fontSize)
{
    if (!std::isfinite(fontSize) || fontSize <= 0)
        fatal("CRT button received invalid font size " + text::describe(fontSize));
    fontSize_ = fontSize;
    label_->setFontSize(fontSize);
}

void CRTButtonNode::layout(const Rect& rect)
{
    cancelPress();
    if (!rect.isFinite() || rect.isEmpty())
        fatal("CRT button received invalid layout rectangle " + text::describe(rect));
    hitRect_ = rect;
    setPosition(rect.center());

    const Rect bounds = Rect::centered({}, rect.size());
    const double clearance = background_->lineWidth() + 1;
    const double hoverInset = std::max(clearance, fontSize_ * 0.12);
    background_->setPath(Path::roundedRectangle(bounds, fontSize_ * 0.25));
    hoverIndicator_->setPath(Path::roundedRectangle(bounds.inset(hoverInset, hoverInset), fontSize_ * 0.18));
    focusIndicator_->setPath(cornerBrackets(bounds.inset(-focusOutset(), -focusOutset()), fontSize_ * 0.45));
    fitTitle();
}

Rect CRTButtonNode::drawnRect() const
{
    const double outset = focusOutset() + focusIndicator_->lineWidth() / 2;
    return hitRect_.inset(-outset, -outset);
}

double CRTButtonNode::focusOutset() const
{
    return std::max(background_->lineWidth() + 1, fontSize_ * 0.1);
}

void CRTButtonNode::setState(const State& state)
{
    if (!state.isEnabled)
        pointer_.cancelPress();
    state_ = state.isEnabled ? state : State{.isEnabled = false};
    refreshAppearance();
}

void CRTButtonNode::setPresentationInputOwner(PresentationInputOwner owner)
{
    owner_ = owner;
    refreshAppearance();
}

bool CRTButtonNode::handlePointer(PresentationPointerPhase phase, PointerSamples samples, std::optional<Rect> target)
{
    if (!state_.isEnabled || isHidden()) {
        cancelPress();
        return false;
    }

    const bool wasPressing = pointer_.isPressing();
    const auto outcome = pointer_.handle(phase, samples, [&](Point location) {
        return target.value_or(hitRect_).contains(location) ? std::optional(title()) : std::nullopt;
    });
    if (wasPressing || outcome.didChange) {
        state_.isPressed = pointerIsPressed();
        refreshAppearance();
    }
    return outcome.activated.has_value();
}

void CRTButtonNode::cancelPress()
{
    pointer_.cancelPress();
    state_.isHovered = false;
    state_.isPressed = false;
    refreshAppearance();
}

void CRTButtonNode::fitTitle()
{
    label_->setFontSize(fontSize_);
    if (!hitRect_.isEmpty() && !Rect::centered({}, hitRect_.size()).contains(label_->frame()))
        fitLabel(*label_, fontSize_, hitRect_.size() * shrunkTitleShare);
}

void CRTButtonNode::refreshAppearance()
{
    const auto [isEnabled, isFocused, isHovered, isPressed] = state_;
    const Color outline = role_ == Role::primary ? highlightGreen : textGreen;
    const Color ink = isEnabled ? textGreen : dimGreen;

    background_->setFillColor(isPressed ? highlightGreen : buttonShade);
    background_->setStrokeColor(isEnabled ? outline : dimGreen);
    hoverIndicator_->setHidden(isPressed || !isHovered || owner_ != PresentationInputOwner::pointer);
    focusIndicator_->setHidden(isPressed || !isFocused || owner_ != PresentationInputOwner::focus);
    label_->setFontColor(isPressed ? Color::black() : ink);
}

CRTButtonPtr addCRTButton(Node& parent, std::string title, std::string name, double zPosition, CRTButtonNode::Role role)
{
    auto button = parent.add<CRTButtonNode>(std::move(title), role);
    button->setName(std::move(name));
    button->setZPosition(zPosition);
    return button;
}

void placeButton(CRTButtonNode& button, double fontSize, const Rect& rect)
{
    button.setFontSize(fontSize);
    button.layout(rect);
}

}  // namespace vxm
