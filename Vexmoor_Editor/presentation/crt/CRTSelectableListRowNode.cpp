#include "Vexmoor_Editor/presentation/crt/CRTSelectableListRowNode.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"

namespace vxm {

using namespace CRTPalette;

CRTSelectableListRowNode::CRTSelectableListRowNode(std::string leading, std::string trailing)
    : background_(add<SpriteNode>(Color::clear(), Size{})),
      leadingLabel_(addTerminalLabel(*this, std::move(leading), textGreen,
                                     {.horizontal = HorizontalAlignment::left, .zPosition = 2})),
      trailingLabel_(addTerminalLabel(*this, std::move(trailing), textGreen,
                                      {.horizontal = HorizontalAlignment::right, .zPosition = 2}))
{
    setLabelSizes(fontSize_);
    refreshAppearance();
}

void CRTSelectableListRowNode::setTexts(std::string_view leading, std::string_view trailing)
{
    if (leading == leadingLabel_->text() && trailing == trailingLabel_->text())
        return;
    leadingLabel_->setText(leading);
    trailingLabel_->setText(trailing);
    fitTexts();
}

void CRTSelectableListRowNode::setFontSize(double fontSize)
{
    if (!std::isfinite(fontSize) || fontSize <= 0)
        fatal("CRT selectable list row received invalid font size " + text::describe(fontSize));
    fontSize_ = fontSize;
    setLabelSizes(fontSize);
}

void CRTSelectableListRowNode::layout(const Rect& rect, double textInset)
{
    if (!rect.isFinite() || rect.isEmpty() || !std::isfinite(textInset) || textInset < 0)
        fatal("CRT selectable list row received invalid layout rectangle " + text::describe(rect));
    hitRect_ = rect;
    textInset_ = textInset;
    setPosition(rect.center());
    background_->setSize(rect.size());
    leadingLabel_->setPosition({textInset - rect.width / 2, 0});
    trailingLabel_->setPosition({rect.width / 2 - textInset, 0});
    fitTexts();
}

void CRTSelectableListRowNode::setState(const State& state)
{
    state_ = state;
    refreshAppearance();
}

void CRTSelectableListRowNode::setPresentationInputOwner(PresentationInputOwner owner)
{
    owner_ = owner;
    refreshAppearance();
}

bool CRTSelectableListRowNode::textsFit() const
{
    const Rect leading = leadingLabel_->frame();
    const bool areApart =
        trailingLabel_->text().empty() || leading.maxX() + textInset_ <= trailingLabel_->frame().minX();
    return areApart && Rect::centered({}, hitRect_.size()).contains(leading);
}

void CRTSelectableListRowNode::fitTexts()
{
    setLabelSizes(fontSize_);
    if (hitRect_.isEmpty() || textsFit())
        return;

    // The room is shared in proportion to the two texts, so fitting the leading one fits both.
    const double leadingWidth = leadingLabel_->frame().width;
    const double totalWidth = leadingWidth + trailingLabel_->frame().width;
    const double room = hitRect_.width - textInset_ * (trailingLabel_->text().empty() ? 2 : 3);
    if (leadingWidth > 0)
        setLabelSizes(fitLabel(*leadingLabel_, fontSize_, Size{room * leadingWidth / totalWidth, hitRect_.height}));
    else
        fitLabel(*trailingLabel_, fontSize_, room);
}

void CRTSelectableListRowNode::setLabelSizes(double fontSize)
{
    leadingLabel_->setFontSize(fontSize);
    trailingLabel_->setFontSize(fontSize);
}

void CRTSelectableListRowNode::refreshAppearance()
{
    if (state_.isPressed || (state_.isFocused && owner_ == PresentationInputOwner::focus)) {
        background_->setColor(textGreen);
        leadingLabel_->setFontColor(Color::black());
        trailingLabel_->setFontColor(Color::black());
        return;
    }

    const Color ink = state_.isEnabled ? textGreen : dimGreen;
    background_->setColor(state_.isSelected ? darkGreen.withAlpha(0.5) : Color::clear());
    leadingLabel_->setFontColor(state_.isSelected ? highlightGreen : ink);
    trailingLabel_->setFontColor(state_.isEnabled ? state_.trailingColor : dimGreen);
}

}  // namespace vxm
