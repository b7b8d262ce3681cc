#include "Platform/graphics/Triangles.h"

#include <epoxy/gl.h>

namespace vxm::gl {

void Triangles::drawFan(std::span<const Float2> vertices) const
{
    draw(vertices, GL_TRIANGLE_FAN);
}

void Triangles::drawList(std::span<const Float2> vertices) const
{
    draw(vertices, GL_TRIANGLES);
}

void Triangles::draw(std::span<const Float2> vertices, unsigned mode) const
{
    glBindVertexArray(vertexArray_.name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace vxm::gl
