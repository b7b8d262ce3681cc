#include "Platform/media/Png.h"

#include "Platform/base/Fatal.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace vxm {
namespace {

constexpr std::uint8_t opaque = 255;

/// One pass of libpng over bytes in memory.
/// libpng reports errors with `longjmp`, so the functions that call `setjmp` hold nothing with a destructor.
class PngReader {
public:
    explicit PngReader(const Bytes& file)
        : unread_(file.span()),
          png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, [](png_structp, png_const_charp) {})),
          info_(png_create_info_struct(png_))
    {
        require(png_ && info_, "libpng could not start");
        png_set_read_fn(png_, this, supply);
        png_set_user_limits(png_, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    }

    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }

    bool readHeader()
    {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        // Only the picture matters: this skips every ancillary chunk except tRNS, compressed text included.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_read_info(png_, info_);
        return true;
    }

    /// Leaves straight alpha in the image.
    bool readPixels(Image& image)
    {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, opaque, PNG_FILLER_AFTER);
        const int passCount = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        for (int pass = 0; pass < passCount; ++pass) {
            for (int row = 0; row < image.height(); ++row)
                png_read_row(png_, reinterpret_cast<png_bytep>(&image.at(0, row)), nullptr);
        }
        return true;
    }

private:
    static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

    static void supply(png_structp png, png_bytep destination, std::size_t count)
    {
        std::span<const std::uint8_t>& unread = static_cast<PngReader*>(png_get_io_ptr(png))->unread_;
        if (count > unread.size())
            png_error(png, "cut short");
        std::memcpy(destination, unread.data(), count);
        unread = unread.subspan(count);
    }

    std::span<const std::uint8_t> unread_;
    png_structp png_;
    png_infop info_;
};

Pixel withStraightAlpha(Pixel pixel)
{
    if (pixel.alpha == 0)
        return {};
    const auto restored = [alpha = int{pixel.alpha}](int channel) {
        return static_cast<std::uint8_t>(std::min((channel * opaque + alpha / 2) / alpha, int{opaque}));
    };
    return {restored(pixel.red), restored(pixel.green), restored(pixel.blue), pixel.alpha};
}

}  // namespace

std::expected<Image, PngFailure> decodePng(const Bytes& png)
{
    PngReader reader(png);
    if (!reader.readHeader())
        return std::unexpected(PngFailure::damaged);
    if (reader.width() > maximumDecodedImageSide || reader.height() > maximumDecodedImageSide)
        return std::unexpected(PngFailure::tooLarge);

    Image image(reader.width(), reader.height());
    if (!reader.readPixels(image))
        return std::unexpected(PngFailure::damaged);
    for (Pixel& pixel : image.pixels()) {
        if (pixel.alpha != opaque)
            pixel = Pixel::fromStraight(pixel.red, pixel.green, pixel.blue, pixel.alpha);
    }
    return image;
}

Bytes encodePng(const Image& image)
{
    std::vector<Pixel> straight(image.pixels().size());
    std::ranges::transform(image.pixels(), straight.begin(), withStraightAlpha);

    png_image description{};
    description.version = PNG_IMAGE_VERSION;
    description.width = static_cast<png_uint_32>(image.width());
    description.height = static_cast<png_uint_32>(image.height());
    description.format = PNG_FORMAT_RGBA;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(description);
    std::vector<std::uint8_t> file(size);
    const bool written = png_image_write_to_memory(&description, file.data(), &size, 0, straight.data(), 0, nullptr);
    require(written, "An image could not be encoded as PNG");
    return Bytes(std::span(file).first(size));
}

}  // namespace vxm
