#pragma once

#include "Platform/graphics/Program.h"

namespace vxm {

/// The pictures of one gameplay frame, and the mask that decides where its content counts.
struct GameplayLayers {
    const gl::Texture& terrain;
    const gl::Texture& content;
    const gl::Texture& emissive;
    const gl::Texture& hardMask;
    /// Whether `emissive` holds motifs, or stands in for none.
    bool hasEmissive = false;
    /// Where the terrain is sampled for a place in the other layers: scale, then offset, in unit coordinates.
    gl::Float4 terrainMapping{1, 1, 0, 0};

    /// The first texture unit that `bind` leaves free.
    static constexpr int freeUnit = 4;

    /// Sets what "Layers.glsl" declares.
    void bind(const gl::Program& program) const
    {
        program.setTexture("terrain", 0, terrain, gl::Filter::nearest);
        program.setTexture("content", 1, content, gl::Filter::nearest);
        program.setTexture("emissive", 2, emissive, gl::Filter::nearest);
        program.setTexture("hardMask", 3, hardMask, gl::Filter::nearest);
        program.set("terrainMapping", terrainMapping);
    }
};

}  // namespace vxm
