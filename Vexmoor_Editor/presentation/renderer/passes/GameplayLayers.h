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
    /// Where the content holds nothing: a map of its blocks, 1 where something may be painted and 0 where nothing
    /// is, where the map is read for a place in the layers (a scale), and a place in the content where nothing is.
    struct ContentBlocks {
        const gl::Texture& map;
        gl::Float2 scale{1, 1};
        gl::Float2 blankPlace{};
    };
    ContentBlocks contentBlocks;

    /// The first texture unit that `bind` leaves free.
    static constexpr int freeUnit = 5;

    /// Sets what "Layers.glsl" declares.
    void bind(const gl::Program& program) const
    {
        program.setTexture("terrain", 0, terrain, gl::Filter::nearest);
        program.setTexture("content", 1, content, gl::Filter::nearest);
        program.setTexture("emissive", 2, emissive, gl::Filter::nearest);
        program.setTexture("hardMask", 3, hardMask, gl::Filter::nearest);
        program.setTexture("contentBlocks", 4, contentBlocks.map, gl::Filter::nearest);
        program.set("terrainMapping", terrainMapping);
        program.set("blockScale", contentBlocks.scale);
        program.set("blankPlace", contentBlocks.blankPlace);
    }
};

}  // namespace vxm
