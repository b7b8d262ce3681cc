#pragma once

#include "Platform/graphics/Program.h"

namespace vxm::gl {

/// Draws fans of triangles with the program in use, which takes a `vec2` at location 0.
class TriangleFan {
public:
    /// The first vertex is the hub.
    void draw(std::span<const Float2> vertices) const;

private:
    VertexArray vertexArray_;
    Buffer buffer_;
};

}  // namespace vxm::gl
