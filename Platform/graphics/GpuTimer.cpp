#include "Platform/graphics/GpuTimer.h"

#include "Platform/graphics/Device.h"

#include <epoxy/gl.h>

namespace vxm::gl {

void GpuTimer::begin()
{
    glQueryCounter(start_.name(), GL_TIMESTAMP);
    flush();  // a tiling driver would otherwise stamp the start while it runs the first pass
}

void GpuTimer::end()
{
    glQueryCounter(end_.name(), GL_TIMESTAMP);
}

std::optional<double> GpuTimer::seconds() const
{
    constexpr double nanosecondsPerSecond = 1e9;
    GLuint64 start = 0;
    GLuint64 end = 0;
    glGetQueryObjectui64v(start_.name(), GL_QUERY_RESULT, &start);
    glGetQueryObjectui64v(end_.name(), GL_QUERY_RESULT, &end);
    if (start == 0 || end < start)
        return std::nullopt;
    return static_cast<double>(end - start) / nanosecondsPerSecond;
}

}  // namespace vxm::gl
