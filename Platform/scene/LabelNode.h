#pragma once

#include "Platform/base/Color.h"
#include "Platform/scene/Node.h"
#include "Platform/scene/TextLayout.h"

namespace vxm {

/// Which height of a label's text lies on its origin. `baseline` is that of the first line.
enum class VerticalAlignment { baseline, center, top, bottom };

/// A piece of a label's text in a colour of its own.
struct TextSpan {
    std::string text;
    Color color;
};

/// Text in one font and size, drawn sharp at the target's resolution. `frame` measures it (see `TextLayout::bounds`),
/// in a scene or not. Setting a value that it already has costs nothing.
class LabelNode : public Node {
public:
    using FontPtr = std::shared_ptr<const FontFace>;

    /// White, centred on its baseline. Without a font it uses the fallback face.
    explicit LabelNode(FontPtr font = nullptr, std::string text = {}, double fontSize = 32);

    const std::string& text() const { return text_; }
    /// All of it in the font colour.
    void setText(std::string_view text);
    /// The spans' texts joined, each in its own colour. Clear text is invisible but takes its room.
    void setSpans(const std::vector<TextSpan>& spans);

    const FontPtr& font() const { return font_; }
    void setFont(const FontPtr& font);
    double fontSize() const { return fontSize_; }
    void setFontSize(double fontSize);
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color) { fontColor_ = color; }
    /// The colour of the character that begins at a byte offset of the text.
    Color colorAt(std::size_t offset) const;

    HorizontalAlignment horizontalAlignment() const { return horizontalAlignment_; }
    VerticalAlignment verticalAlignment() const { return verticalAlignment_; }
    void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    /// The width at which lines wrap; 0 (at first) for none.
    double wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(double width);

    const TextLayout& layout() const;
    /// The height of the first baseline in the label's coordinates.
    double baseline() const;
    std::optional<Rect> contentBounds() const override;

private:
    struct ColorRun {
        std::size_t end = 0;
        Color color;
    };

    NodePtr copyWithoutChildren() const override;

    template <typename Field, typename Value>
    void setLaidOut(Field& field, const Value& value);

    FontPtr font_;
    std::string text_;
    double fontSize_;
    Color fontColor_ = Color::white();
    std::vector<ColorRun> colorRuns_;
    HorizontalAlignment horizontalAlignment_ = HorizontalAlignment::center;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::baseline;
    double wrapWidth_ = 0;
    mutable std::optional<TextLayout> layout_;
};

}  // namespace vxm
