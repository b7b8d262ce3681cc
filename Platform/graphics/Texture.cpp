#include "Platform/graphics/Texture.h"

#include "Platform/graphics/Device.h"

#include <epoxy/gl.h>

#include <atomic>

namespace vxm::gl {
namespace {

GLenum layoutOf(Format format)
{
    return format == Format::r8 ? GL_RED : GL_RGBA;
}

GLenum componentTypeOf(Format format)
{
    return format == Format::rgba32f ? GL_FLOAT : GL_UNSIGNED_BYTE;
}

std::uint64_t nextRevision()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

GLint internalFormatOf(Format format)
{
    switch (format) {
    case Format::rgba8: return GL_RGBA8;
    case Format::r8: return GL_R8;
    case Format::rgba32f: return GL_RGBA32F;
    }
    return GL_RGBA8;
}

}  // namespace

int maximumTextureSide()
{
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

Texture::Texture(PixelSize size, Format format, const std::uint8_t* pixels) : size_(size), format_(format)
{
    glBindTexture(GL_TEXTURE_2D, name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormatOf(format), size.width, size.height, 0, layoutOf(format),
                 componentTypeOf(format), pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    applySampling();
    renewRevision();
}

void Texture::renewRevision() const
{
    revision_ = nextRevision();
}

void Texture::upload(PixelRect region, const std::uint8_t* pixels)
{
    flush();  // a pass that reads this texture ends before the upload
    glBindTexture(GL_TEXTURE_2D, name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, layoutOf(format_),
                    componentTypeOf(format_), pixels);
    renewRevision();
}

void Texture::bind(int unit, Filter filter, Wrap wrap) const
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, name());
    if (filter == filter_ && wrap == wrap_)
        return;
    filter_ = filter;
    wrap_ = wrap;
    applySampling();
}

void Texture::applySampling() const
{
    const GLint filter = filter_ == Filter::linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = wrap_ == Wrap::repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace vxm::gl
