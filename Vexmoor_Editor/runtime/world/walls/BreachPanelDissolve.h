#pragma once

#include "Platform/base/Numbers.h"
#include "Platform/scene/SpriteNode.h"

#include <cstdint>
#include <memory>

/// The eight frames in which a cell of an opened wall burns away.
namespace vxm::BreachPanelDissolve {

inline constexpr Int frameCount = 8;
inline constexpr double framesPerSecond = 30;
inline constexpr double duration = frameCount / framesPerSecond;

struct Frame {
    Int frame = 0;
    bool finished = false;

    bool operator==(const Frame&) const = default;
};

Frame frameAt(double elapsed);

/// The texture must be one cell in size, and the direction must not be zero.
std::shared_ptr<SpriteNode> makeSprite(const TexturePtr& texture, Point position, Vector impactDirection,
                                       std::uint64_t seed, ShaderPtr shader);

/// Adds the sprite to `parent`, from which it removes itself when it has dissolved.
void start(const std::shared_ptr<SpriteNode>& sprite, Node& parent);

}  // namespace vxm::BreachPanelDissolve
