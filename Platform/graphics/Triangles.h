#pragma once

#include "Platform/graphics/Program.h"

namespace vxm::gl {

/// Draws triangles from plain positions with the program in use, which takes a `vec2` at location 0.
class Triangles {
public:
    /// A fan: the first vertex is the hub.
    void drawFan(std::span<const Float2> vertices) const;
    /// Separate triangles, three vertices each.
    void drawList(std::span<const Float2> vertices) const;

private:
    void draw(std::span<const Float2> vertices, unsigned mode) const;

    VertexArray vertexArray_;
    Buffer buffer_;
};

}  // namespace vxm::gl
