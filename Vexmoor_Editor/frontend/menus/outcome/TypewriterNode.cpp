#include "Vexmoor_Editor/frontend/menus/outcome/TypewriterNode.h"

#include "Platform/base/Text.h"
#include "Platform/media/FontFace.h"

#include <algorithm>
#include <cmath>

namespace vxm {

namespace {

constexpr double charactersPerSecond = 30;
constexpr double blinkPeriod = 0.8;
constexpr std::string_view cursor = "█";

}  // namespace

void TypewriterNode::Line::append(std::string_view character)
{
    text += character;
    boundaries.push_back(text.size());
}

TypewriterNode::TypewriterNode(std::string_view text, const LabelNode::FontPtr& font, double fontSize, Color color)
    : color_(color), lines_(1)
{
    for (const std::string_view character : text::characters(text)) {
        ++characterCount_;
        if (text::isLineBreak(text::scalars(character).front()))
            lines_.emplace_back().startOffset = characterCount_;
        else
            lines_.back().append(character);
    }
    for (Line& line : lines_) {
        line.append(" ");
        line.label = add<LabelNode>(font, "", fontSize);
        line.label->setFontColor(color);
        line.label->setAlignment(HorizontalAlignment::left, VerticalAlignment::baseline);
    }
    render();
}

void TypewriterNode::layout(const Rect& area)
{
    const FontFace& font = *lines_.front().label->font();
    const double fontSize = lines_.front().label->fontSize();
    const double pitch = TextLayout::linePitch(font, fontSize);
    const double ascent = std::ceil(font.metrics().ascent * fontSize);

    double height = 0;
    for (const Line& line : lines_) {
        line.label->setWrapWidth(area.width);
        line.label->setPosition({0, -height - ascent});
        const std::string finished = line.text.substr(0, line.text.size() - 1).append(cursor);
        height += pitch * TextLayout::make(font, fontSize, finished, HorizontalAlignment::left, area.width).lineCount;
    }
    setPosition({area.minX(), area.maxY()});
    setScale(std::min(area.height / std::max(height, 1.0), 1.0));
}

void TypewriterNode::advance(double seconds)
{
    elapsed_ += seconds;
    typed_ = std::min(typed_ + charactersPerSecond * seconds, static_cast<double>(characterCount_));
    render();
}

void TypewriterNode::revealAll()
{
    typed_ = static_cast<double>(characterCount_);
    render();
}

void TypewriterNode::render()
{
    const bool isBlinkLit = std::fmod(elapsed_, blinkPeriod) < blinkPeriod / 2;
    const RenderedState state{static_cast<std::size_t>(typed_), !isComplete() || isBlinkLit};
    if (renderedState_ == state)
        return;
    renderedState_ = state;
    for (const Line& line : lines_)
        render(line, state);
}

void TypewriterNode::render(const Line& line, RenderedState state) const
{
    const std::size_t lineEnd = line.startOffset + line.characterCount();
    const std::size_t reached = std::clamp(state.revealed, line.startOffset, lineEnd);
    const std::size_t visibleCount = reached - line.startOffset;
    const bool hasCursor = state.cursorVisible && reached == state.revealed;

    std::string visible = line.text.substr(0, line.boundaries[visibleCount]);
    if (hasCursor)
        visible += cursor;
    const std::string hidden = line.text.substr(line.boundaries[visibleCount + (hasCursor ? 1 : 0)]);
    line.label->setSpans({{visible, color_}, {hidden, Color::clear()}});
}

}  // namespace vxm
