#pragma once

#include "Platform/scene/SpriteNode.h"

#include <optional>
#include <string_view>

/// The reaction to a hit: the sprite's flicker, the knockback, and the glitch of the whole picture. Times are seconds
/// since the hit and must be finite.
namespace vxm::HitFeedback {

inline constexpr std::string_view actionKey = "glitchHit";
inline constexpr double glitchDuration = 0.2;
inline constexpr double postProcessDuration = 0.3;
/// In points a second, for the tank and for enemies alike.
inline constexpr double knockbackSpeed = 120;
inline constexpr double knockbackDuration = 0.12;

/// The whole reaction at one instant.
struct PlayerHitReaction {
    Vector displacement;
    std::optional<float> glitchFrame;
    double postProcessIntensity = 0;
};

/// From 0 through 5; nothing before the hit or once the flicker is over.
std::optional<float> glitchFrame(double elapsed);

/// The intensity of the whole picture's glitch: 1 for a fresh hit, and 0 before it or once it is over.
double playerPostProcessReaction(double elapsed);

/// Zero for a zero direction.
Vector knockbackVelocity(Vector direction);

PlayerHitReaction playerHitReaction(double elapsed, Vector direction);

/// Gives the glitch shader's attributes their starting values.
void prepareGlitchAttributes(SpriteNode& sprite);

/// Starts the flicker as an action, or starts it over.
void runHitGlitch(SpriteNode& sprite, ShaderPtr shader);

/// Shows the flicker as it looks at one time, without an action.
void applyHitGlitch(SpriteNode& sprite, ShaderPtr shader, double elapsed);

/// Ends the flicker at once.
void clearHitGlitch(SpriteNode& sprite);

}  // namespace vxm::HitFeedback
