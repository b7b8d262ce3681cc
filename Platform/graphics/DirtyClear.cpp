#include "Platform/graphics/DirtyClear.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace vxm::gl {
namespace {

constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec2 position;

void main()
{
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

constexpr std::string_view fragmentSource = R"(
uniform vec4 colour;
out vec4 color;

void main()
{
    color = colour;
}
)";

int blocksAlong(int pixels)
{
    return (pixels + DirtyClear::blockSide - 1) / DirtyClear::blockSide;
}

}  // namespace

DirtyClear::DirtyClear() : fill_("dirty clear", vertexSource, fragmentSource) {}

void DirtyClear::clear(const Surface& surface, const Float4& colour)
{
    if (cleared_ && cleared_->isReported && cleared_->matches(surface, colour)) {
        fillBlocks(surface, colour);
    } else {
        surface.clear(colour[0], colour[1], colour[2], colour[3]);
        cleared_ = Cleared{surface.framebuffer, surface.size, colour};
    }
    cleared_->isReported = false;
    columns_ = blocksAlong(surface.size.width);
    painted_.assign(static_cast<std::size_t>(columns_ * blocksAlong(surface.size.height)), 0);
}

void DirtyClear::markPainted(std::span<const PixelRect> rects)
{
    if (!cleared_)
        return;
    const PixelRect whole = PixelRect::of(cleared_->size);
    for (const PixelRect& rect : rects) {
        const PixelRect inside = rect.intersection(whole);
        if (inside.isEmpty())
            continue;
        const int lastRow = (inside.y + inside.height - 1) / blockSide;
        const int lastColumn = (inside.x + inside.width - 1) / blockSide;
        for (int row = inside.y / blockSide; row <= lastRow; ++row)
            std::fill_n(painted_.begin() + row * columns_ + inside.x / blockSide, lastColumn - inside.x / blockSide + 1,
                        1);
    }
    cleared_->isReported = true;
}

std::span<const std::uint8_t> DirtyClear::paintedBlocks() const
{
    if (!cleared_ || !cleared_->isReported)
        return {};
    return painted_;
}

// Each run of painted blocks in a row becomes two triangles; their edges lie on pixel boundaries, so they fill
// exactly the pixels of the run.
void DirtyClear::fillBlocks(const Surface& surface, const Float4& colour)
{
    surface.bind();
    const auto toClip = [](int pixels, int whole) {
        return 2 * static_cast<float>(std::min(pixels, whole)) / static_cast<float>(whole) - 1;
    };
    vertices_.clear();
    const int rows = static_cast<int>(painted_.size()) / std::max(columns_, 1);
    for (int row = 0; row < rows; ++row) {
        const auto begin = painted_.begin() + row * columns_;
        for (auto run = std::find(begin, begin + columns_, 1); run != begin + columns_;) {
            const auto end = std::find(run, begin + columns_, 0);
            const float left = toClip(static_cast<int>(run - begin) * blockSide, surface.size.width);
            const float right = toClip(static_cast<int>(end - begin) * blockSide, surface.size.width);
            const float bottom = toClip(row * blockSide, surface.size.height);
            const float top = toClip((row + 1) * blockSide, surface.size.height);
            vertices_.insert(
                vertices_.end(),
                {{left, bottom}, {right, bottom}, {left, top}, {left, top}, {right, bottom}, {right, top}});
            run = std::find(end, begin + columns_, 1);
        }
    }
    if (vertices_.empty())
        return;
    fill_.use();
    fill_.set("colour", colour);
    triangles_.drawList(vertices_);
    glBindVertexArray(0);
    glUseProgram(0);
}

}  // namespace vxm::gl
