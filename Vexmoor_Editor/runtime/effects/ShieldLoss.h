#pragma once

#include "Platform/base/Color.h"
#include "Platform/scene/Node.h"
#include "Platform/scene/Texture.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

#include <array>

/// How a shield breaks, as values: a flash and a hot spot, then slices that jump sideways and shards that fly out.
/// Positions are relative to the shield's centre.
namespace vxm::ShieldLoss {

inline constexpr std::size_t sliceCount = 8;
inline constexpr std::size_t fragmentCount = 24;
inline constexpr int frameCount = 7;
inline constexpr double duration = frameCount / effectFrameRate;

/// What a sprite shows: a part of the shield's texture, all of it, or a plain colour.
enum class TextureRole { shieldSlice, shield, solid };

/// The fixed appearance of one sprite.
struct VisualPlan {
    TextureRole textureRole = TextureRole::solid;
    /// The part of the shield's texture that a slice shows.
    Rect normalizedRect{0, 0, 1, 1};
    TextureFiltering filteringMode = TextureFiltering::nearest;
    Point position{};
    Size size{};
    Color color = Color::white();
    double colorBlendFactor = 0;
    BlendMode blendMode = BlendMode::alpha;
    double zPosition = 0;

    bool operator==(const VisualPlan&) const = default;
};

/// One horizontal strip of the shield.
struct SlicePlan {
    VisualPlan visual;
    double horizontalDisplacement = 0;

    bool operator==(const SlicePlan&) const = default;
};

/// One shard.
struct FragmentPlan {
    VisualPlan visual;
    Vector travel;

    bool operator==(const FragmentPlan&) const = default;
};

/// From the bottom up.
using SlicePlans = std::array<SlicePlan, sliceCount>;

/// One loss, completely described.
struct Plan {
    /// A unit vector towards the side that was hit.
    Vector effectDirection;
    VisualPlan flash;
    VisualPlan hotspot;
    SlicePlans slices;
    std::array<FragmentPlan, fragmentCount> fragments;

    bool operator==(const Plan&) const = default;
};

/// One sprite at one instant.
struct VisualState {
    Point position;
    double alpha = 1;
    Color color;
    double colorBlendFactor = 0;
    BlendMode blendMode = BlendMode::alpha;
    bool isVisible = false;

    bool operator==(const VisualState&) const = default;
};

/// Every sprite at one instant.
struct State {
    VisualState flash;
    VisualState hotspot;
    std::array<VisualState, sliceCount> slices;
    std::array<VisualState, fragmentCount> fragments;
    bool isComplete = false;

    bool operator==(const State&) const = default;
};

SlicePlans slicePlans(Size shieldSize);

/// The radius must fit inside the shield, and the direction must not be zero.
Plan makePlan(Size shieldSize, double collisionRadius, Vector effectDirection);

/// `elapsed` is the seconds since the hit.
State evaluate(const Plan& plan, double elapsed);

/// The same for a frame, counted from 0; from `frameCount` on the loss is complete.
State evaluateFrame(const Plan& plan, int frame);

}  // namespace vxm::ShieldLoss
