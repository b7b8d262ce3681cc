#pragma once

#include "Platform/base/Random.h"
#include "Platform/scene/SpriteNode.h"

#include <span>
#include <vector>

/// The burst of a destroyed enemy or tank: squares in its colours fly off while a bright copy of it grows and fades.
/// Elapsed times are seconds since the burst began, and must be finite and not negative.
namespace vxm::EnemyShatter {

inline constexpr std::size_t fragmentCount = 36;

/// One fragment at one instant.
struct FragmentState {
    Point position;
    bool isVisible = false;

    bool operator==(const FragmentState&) const = default;
};

/// One square, which starts fast and slows to a stop.
struct FragmentPlan {
    Color color;
    double side = 0;
    Point startPosition;
    Vector travel;
    double lifetime = 0;

    FragmentState state(double elapsed) const;

    bool operator==(const FragmentPlan&) const = default;
};

/// The flash at one instant.
struct FlashState {
    double alpha = 0;
    double scale = 0;
    bool isVisible = false;

    bool operator==(const FlashState&) const = default;
};

/// The bright copy of the sprite.
struct FlashPlan {
    Point position;
    Size size;
    double rotation = 0;
    Color color;
    double duration = 0;
    double targetScale = 0;

    FlashState evaluate(double elapsed) const;

    bool operator==(const FlashPlan&) const = default;
};

/// The whole burst at one instant.
struct State {
    std::vector<FragmentState> fragments;
    FlashState flash;
    bool isComplete = false;

    bool operator==(const State&) const = default;
};

/// One burst, completely described.
struct Plan {
    std::vector<FragmentPlan> fragments;
    FlashPlan flash;

    double duration() const;
    State evaluate(double elapsed) const;

    bool operator==(const Plan&) const = default;
};

/// Throws the fragments mostly along the impact; a zero direction stands for a random one. The previews' pictures
/// depend on the order of the draws.
Plan makePlan(Point position, Size size, double rotation, Vector impactDirection, std::span<const Color> palette,
              RandomGenerator& generator);

/// The same for a sprite as it stands, in its parent's coordinates.
Plan makePlan(const SpriteNode& sprite, Vector impactDirection, std::span<const Color> palette,
              RandomGenerator& generator);

/// Plays the plan in `parent`. Each node removes itself when it is done.
void makeNodes(const Plan& plan, const TexturePtr& flashTexture, Node& parent);

/// The sprites as they stand when the burst begins, for whoever poses them by hand.
std::shared_ptr<SpriteNode> makeFragmentSprite(const FragmentPlan& plan);
std::shared_ptr<SpriteNode> makeFlashSprite(const FlashPlan& plan, const TexturePtr& texture);

}  // namespace vxm::EnemyShatter
