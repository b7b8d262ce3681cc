#pragma once

#include "Platform/graphics/Program.h"
#include "Platform/graphics/Surface.h"
#include "Platform/graphics/painter/DrawList.h"
#include "Platform/graphics/painter/ResourceCache.h"

#include <optional>

namespace vxm::painter {

/// Binds the target, cleared to `tint` (premultiplied) when there is one.
void bindCleared(const gl::Surface& target, const std::optional<Tint>& tint);

/// Hands draw lists to the device, compiling the nodes' shaders as they appear.
class BatchRenderer {
public:
    BatchRenderer();

    /// `time` is what shaders see as `u_time`. The target is first cleared to `background`, premultiplied, when there
    /// is one; a list that starts with a cover of the whole target is cleared to the cover's tint instead of drawing
    /// it. Throws `GraphicsError` for a shader that does not compile.
    void draw(const DrawList& list, const gl::Surface& target, double time, const std::optional<Tint>& background = {});
    void releaseUnused() { shaders_.releaseUnused(); }

private:
    struct CompiledShader {
        explicit CompiledShader(const Shader& shader);

        gl::Program program;
    };

    void upload(const DrawList& list);
    const gl::Program& programFor(const Material& material);

    gl::Program solid_;
    gl::Program textured_;
    gl::Program text_;
    ResourceCache<Shader, CompiledShader> shaders_;
    gl::Texture white_;
    gl::VertexArray vertexArray_;
    gl::Buffer vertexBuffer_;
    gl::Buffer indexBuffer_;
};

}  // namespace vxm::painter
