#include "Platform/scene/LabelNode.h"

#include "Platform/media/FontFace.h"

#include <algorithm>

namespace vxm {

LabelNode::LabelNode(FontPtr font, std::string text, double fontSize)
    : Node(Kind::label), font_(std::move(font)), text_(std::move(text)), fontSize_(fontSize)
{
}

template <typename Field, typename Value>
void LabelNode::setLaidOut(Field& field, const Value& value)
{
    if (field == value)
        return;
    field = value;
    layout_.reset();
}

void LabelNode::setText(std::string_view text)
{
    colorRuns_.clear();
    setLaidOut(text_, text);
}

void LabelNode::setSpans(const std::vector<TextSpan>& spans)
{
    colorRuns_.clear();
    std::string text;
    for (const TextSpan& span : spans) {
        text += span.text;
        colorRuns_.push_back({text.size(), span.color});
    }
    setLaidOut(text_, text);
}

void LabelNode::setFont(const FontPtr& font)
{
    setLaidOut(font_, font);
}

void LabelNode::setFontSize(double fontSize)
{
    setLaidOut(fontSize_, fontSize);
}

void LabelNode::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    verticalAlignment_ = vertical;
    setLaidOut(horizontalAlignment_, horizontal);
}

void LabelNode::setWrapWidth(double width)
{
    setLaidOut(wrapWidth_, width);
}

Color LabelNode::colorAt(std::size_t offset) const
{
    const auto run = std::ranges::upper_bound(colorRuns_, offset, {}, &ColorRun::end);
    return run == colorRuns_.end() ? fontColor_ : run->color;
}

const TextLayout& LabelNode::layout() const
{
    if (!layout_) {
        const FontPtr& font = font_ ? font_ : FontFace::fallback();
        layout_ = font ? TextLayout::make(*font, fontSize_, text_, horizontalAlignment_, wrapWidth_) : TextLayout{};
    }
    return *layout_;
}

double LabelNode::baseline() const
{
    const Rect& bounds = layout().bounds;
    switch (verticalAlignment_) {
    case VerticalAlignment::baseline: break;
    case VerticalAlignment::center: return -bounds.midY();
    case VerticalAlignment::top: return -bounds.maxY();
    case VerticalAlignment::bottom: return -bounds.minY();
    }
    return 0;
}

std::optional<Rect> LabelNode::contentBounds() const
{
    if (text_.empty())
        return std::nullopt;
    return layout().bounds.offset({0, baseline()});
}

NodePtr LabelNode::copyWithoutChildren() const
{
    return std::make_shared<LabelNode>(*this);
}

}  // namespace vxm
