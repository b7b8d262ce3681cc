#include "Platform/graphics/OffscreenContext.h"

#include "Platform/graphics/Device.h"

#include <epoxy/egl.h>

#include <array>

namespace vxm::gl {
namespace {

/// Every context of the process shares this display, so it is never terminated.
EGLDisplay openDisplay()
{
    const bool isSurfaceless = epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless");
    EGLDisplay display = isSurfaceless ? eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)
                                       : eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API))
        throw GraphicsError("No OpenGL driver is available");
    return display;
}

EGLContext createContext(EGLDisplay display)
{
    constexpr std::array<EGLint, 7> attributes{
        EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes.data());
    if (context == EGL_NO_CONTEXT)
        throw GraphicsError("OpenGL 3.3 is not available");
    return context;
}

}  // namespace

OffscreenContext::OffscreenContext() : display_(openDisplay()), context_(createContext(display_))
{
    makeCurrent();
}

OffscreenContext::~OffscreenContext()
{
    if (eglGetCurrentContext() == context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

void OffscreenContext::makeCurrent() const
{
    if (eglGetCurrentContext() != context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace vxm::gl
