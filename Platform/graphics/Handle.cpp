#include "Platform/graphics/Handle.h"

#include <epoxy/gl.h>

namespace vxm::gl {

unsigned createObject(ObjectKind kind)
{
    GLuint name = 0;
    switch (kind) {
    case ObjectKind::texture: glGenTextures(1, &name); break;
    case ObjectKind::framebuffer: glGenFramebuffers(1, &name); break;
    case ObjectKind::buffer: glGenBuffers(1, &name); break;
    case ObjectKind::vertexArray: glGenVertexArrays(1, &name); break;
    case ObjectKind::program: name = glCreateProgram(); break;
    case ObjectKind::query: glGenQueries(1, &name); break;
    }
    return name;
}

void destroyObject(ObjectKind kind, unsigned name)
{
    switch (kind) {
    case ObjectKind::texture: glDeleteTextures(1, &name); break;
    case ObjectKind::framebuffer: glDeleteFramebuffers(1, &name); break;
    case ObjectKind::buffer: glDeleteBuffers(1, &name); break;
    case ObjectKind::vertexArray: glDeleteVertexArrays(1, &name); break;
    case ObjectKind::program: glDeleteProgram(name); break;
    case ObjectKind::query: glDeleteQueries(1, &name); break;
    }
}

}  // namespace vxm::gl
