#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vxm {

/// One pixel of an `Image`: eight bits a channel, with alpha already multiplied into the colour.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    /// The pixel for a colour whose channels are not yet multiplied by alpha.
    static constexpr Pixel fromStraight(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
    {
        const auto scaled = [alpha](int channel) { return static_cast<std::uint8_t>((channel * alpha + 127) / 255); };
        return {scaled(red), scaled(green), scaled(blue), alpha};
    }

    bool operator==(const Pixel&) const = default;
};

static_assert(sizeof(Pixel) == 4, "Images are handed to libpng and OpenGL as packed RGBA bytes");

/// A premultiplied RGBA8 picture in memory, with rows from the top down and no gaps between them.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    /// The pixel in column `x` and row `y`, which must lie inside the image.
    Pixel at(int x, int y) const { return pixels_[index(x, y)]; }
    Pixel& at(int x, int y) { return pixels_[index(x, y)]; }

    std::span<const Pixel> pixels() const { return pixels_; }
    std::span<Pixel> pixels() { return pixels_; }

    /// The pixels as R, G, B, A bytes, `4 * width()` to a row.
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
    std::uint8_t* data() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }

    /// A copy of a rectangle, which must lie inside the image.
    Image cropped(int x, int y, int width, int height) const;

    /// Replaces the pixels of a rectangle; what falls outside the image is left out.
    void fill(int x, int y, int width, int height, Pixel pixel);

    /// Replaces the pixels under `source`, whose top left corner goes to (x, y); what falls outside is left out.
    void paste(const Image& source, int x, int y);

    bool operator==(const Image&) const = default;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace vxm
