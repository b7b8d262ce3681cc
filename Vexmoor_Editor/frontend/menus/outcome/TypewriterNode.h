#pragma once

#include "Platform/scene/LabelNode.h"

#include <string>
#include <vector>

namespace vxm {

/// A text that is typed out behind a block cursor, with one label for each of its lines.
///
/// What is not typed yet is laid out but invisible, so that the lines wrap from the start as they will in the end.
class TypewriterNode final : public Node {
public:
    TypewriterNode(std::string_view text, const LabelNode::FontPtr& font, double fontSize, Color color);

    /// Hangs the text from the top left of `area`, wrapped to its width and shrunk if it is too tall.
    void layout(const Rect& area);
    /// Types on, or blinks the cursor once all is typed.
    void advance(double seconds);
    void revealAll();

    bool isComplete() const { return typed_ >= static_cast<double>(characterCount_); }

private:
    struct Line {
        /// Followed by a space, where the cursor rests.
        std::string text;
        /// Where each character begins, in bytes, and where the space does; then the text's end.
        std::vector<std::size_t> boundaries{0};
        /// How many characters and line breaks come before the line.
        std::size_t startOffset = 0;
        std::shared_ptr<LabelNode> label;

        void append(std::string_view character);
        std::size_t characterCount() const { return boundaries.size() - 2; }
    };

    struct RenderedState {
        std::size_t revealed;
        bool cursorVisible;
        bool operator==(const RenderedState&) const = default;
    };

    void render();
    void render(const Line& line, RenderedState state) const;

    Color color_;
    std::vector<Line> lines_;
    std::size_t characterCount_ = 0;
    double typed_ = 0;
    double elapsed_ = 0;
    std::optional<RenderedState> renderedState_;
};

}  // namespace vxm
