#include "Platform/graphics/Device.h"

#include <epoxy/gl.h>

namespace vxm::gl {

bool isSupported()
{
    constexpr int requiredVersion = 33;
    return epoxy_is_desktop_gl() && epoxy_gl_version() >= requiredVersion;
}

std::string deviceName()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

void flush()
{
    glFlush();
}

void finish()
{
    glFinish();
}

unsigned takeError()
{
    return glGetError();
}

}  // namespace vxm::gl
