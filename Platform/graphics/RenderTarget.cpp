#include "Platform/graphics/RenderTarget.h"

#include "Platform/base/Fatal.h"
#include "Platform/graphics/Device.h"

#include <epoxy/gl.h>

#include <fmt/format.h>

namespace vxm::gl {

Surface RenderTarget::ensure(PixelSize requested)
{
    const PixelSize wanted{std::max(requested.width, 1), std::max(requested.height, 1)};
    if (storage_ && size() == wanted)
        return surface();

    if (storage_)
        release();
    else
        flush();  // binding the new framebuffer ends the pass drawn so far
    storage_.emplace(Storage{Texture(wanted, format_), {}});
    glBindFramebuffer(GL_FRAMEBUFFER, storage_->framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture().name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        release();
        throw GraphicsError(fmt::format("Could not allocate a texture at {}x{}", wanted.width, wanted.height));
    }
    surface().clear();
    return surface();
}

void RenderTarget::release()
{
    if (!storage_)
        return;
    flush();  // deleting a bound framebuffer ends the pass drawn into it
    storage_.reset();
}

Surface RenderTarget::surface() const
{
    texture().renewRevision();
    return {storage().framebuffer.name(), size()};
}

const RenderTarget::Storage& RenderTarget::storage() const
{
    return required(storage_, "A render target was used before it was given a size");
}

}  // namespace vxm::gl
