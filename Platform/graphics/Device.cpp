#include "Platform/graphics/Device.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <epoxy/glx.h>

#include <cstddef>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace vxm::gl {
namespace {

/// The completions of one context's handed-over passes, oldest first. Each rasterizer thread signals the passes in the
/// order they were handed over, so once a finish has seen the newest done, every older one has been signalled and let
/// go by every thread; the newest itself may still be in the hands of its last signaller.
using HeldPasses = std::deque<GLsync>;

/// A context that never finishes still lets go of its passes now and then.
constexpr std::size_t mostHeldPasses = 256;

const void* currentContext()
{
    if (const EGLContext context = eglGetCurrentContext(); context != EGL_NO_CONTEXT)
        return context;
    return glXGetCurrentContext();
}

/// The current context's passes. A context that was destroyed took its sync objects with it; one made later at the
/// same address starts afresh, which shows in its not knowing the newest of them.
HeldPasses& currentHeldPasses(std::unique_lock<std::mutex>& lock)
{
    static std::mutex mutex;
    static std::unordered_map<const void*, HeldPasses> held;
    lock = std::unique_lock(mutex);
    HeldPasses& passes = held[currentContext()];
    if (!passes.empty() && !glIsSync(passes.back()))
        passes.clear();
    return passes;
}

void letGoOfAllButNewest(HeldPasses& passes)
{
    while (passes.size() > 1) {
        glDeleteSync(passes.front());
        passes.pop_front();
    }
}

}  // namespace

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
    std::unique_lock<std::mutex> lock;
    HeldPasses& passes = currentHeldPasses(lock);
    // A sync object made now holds the last handed-over pass's completion. Never ask it whether it is signalled: the
    // driver would drop its hold at the same unguarded look.
    passes.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    if (passes.size() > mostHeldPasses) {
        glFinish();
        letGoOfAllButNewest(passes);
    }
}

void finish()
{
    flush();
    glFinish();
    std::unique_lock<std::mutex> lock;
    letGoOfAllButNewest(currentHeldPasses(lock));
}

unsigned takeError()
{
    return glGetError();
}

}  // namespace vxm::gl
