#pragma once

#include "Platform/base/Geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What gameplay hands to the renderer, and the interfaces through which it does so.

namespace vxm {

class Node;
class GameplayMusicMix;

/// A newly visible area that is opening outward from its sources. Points are in the world root's coordinates.
struct GameplayVisibilityRevealState {
    std::uint64_t revision = 0;
    std::vector<Point> previousPolygon;
    Point previousOrigin;
    std::vector<Point> revealedPolygon;
    Point revealedOrigin;
    std::vector<Point> sources;
    double progress = 0;
    double featherWidth = 0;
    float edgeIntensity = 0;

    /// Stops the process unless the record is sound.
    void validate() const;
    bool operator==(const GameplayVisibilityRevealState&) const = default;
};

/// What the tank can see: a polygon that is star-shaped about `origin`, in the world root's coordinates.
struct GameplayLineOfSightState {
    /// Must change whenever the polygon does.
    std::uint64_t revision = 0;
    std::vector<Point> polygon;
    Point origin;
    double featherWidth = 0;
    std::optional<GameplayVisibilityRevealState> reveal;

    /// Stops the process unless the record is sound. The renderer checks every state it is given.
    void validate() const;
    bool operator==(const GameplayLineOfSightState&) const = default;
};

/// The hit glitch on one frame, as its shader takes it.
struct GameplayGlitchUniforms {
    /// Width, height, frame index, intensity.
    std::array<float, 4> a;
    /// Render scale, line jitter, colour split, height of a tear as a fraction.
    std::array<float, 4> b;
    /// Displacement of a tear, number of tears.
    std::array<float, 2> c;
    /// Where each tear lies, as a fraction of the height, and how far it shifts, from -1 to 1. A place that no row
    /// reaches is left to the tears beyond their number.
    std::array<float, 3> tearCentres;
    std::array<float, 3> tearShifts;
};

/// `noise` of "Noise.glsl", to the bit: the glitch's tears and rows are worked out with it once a frame.
float glitchNoise(int a, int b);

/// The clock and the hit glitch of the gameplay picture.
struct GamePostProcess {
    /// The points by which the gameplay scene exceeds the visible area on each side.
    static constexpr double bloomOverscan = 53;

    double time = 0;
    double glitchIntensity = 0;

    /// The size that the gameplay scene must have.
    static Size sceneSize(Size visibleSize);
    static GameplayGlitchUniforms glitchParameters(Size size, double time, double intensity, double renderScale);
    /// The furthest that the glitch reads to the side, in whole pixels, at its full intensity or at `intensity`.
    static int glitchPaddingPixels(double renderScale, double intensity = 1);

    bool operator==(const GamePostProcess&) const = default;
};

/// The hit glitch, confined to a rectangle in the scene's coordinates.
struct BoundedGameplayGlitch {
    BoundedGameplayGlitch(Rect region, double time, double intensity);

    Rect region;
    double time;
    double intensity;

    bool operator==(const BoundedGameplayGlitch&) const = default;
};

/// Gameplay content that is told, before each update, how many pixels a point is drawn with.
class GameplayRasterScaleReceiving {
public:
    virtual ~GameplayRasterScaleReceiving() = default;
    virtual void setRasterScale(Size scale) = 0;
};

/// What all content with the gameplay effect must give. It fills its viewport and has `GamePostProcess::sceneSize`.
class GameplayPostProcessProviding : public GameplayRasterScaleReceiving {
public:
    /// The pixel grid's logical size.
    virtual Size gameplayVisibleSize() const = 0;
    /// The camera before `gameplayCameraRasterAlignment` snaps it.
    virtual Point exactGameplayCameraTranslation() const = 0;
    virtual GamePostProcess postProcess() const = 0;
    /// Both roots stand at the snapped camera translation.
    virtual Node& worldRoot() const = 0;
    virtual Node& terrainProjectionWorldRoot() const = 0;
};

/// Gameplay content that is shown only where the tank can see.
class GameplayLineOfSightProviding {
public:
    virtual ~GameplayLineOfSightProviding() = default;
    virtual GameplayLineOfSightState lineOfSightSnapshot() const = 0;
};

/// Gameplay content with motifs that shine through the dark. For them the scene is drawn once more, with the crop
/// node hidden and the motif container shown.
class GameplayEmissiveProjectionProviding {
public:
    virtual ~GameplayEmissiveProjectionProviding() = default;
    /// Checks, on each frame that is drawn, that nothing else would show in that picture.
    virtual void emissiveProjection() const = 0;
    virtual Node& visibilityCropNode() const = 0;
    virtual Node& keyWallMotifContainer() const = 0;
};

/// What all content with gameplay music must give.
class GameplayMusicMixProviding {
public:
    virtual ~GameplayMusicMixProviding() = default;
    virtual GameplayMusicMix gameplayMusicMix() const = 0;
};

/// Content without the gameplay effect that shows the hit glitch in a part of itself.
class BoundedGameplayGlitchProviding {
public:
    virtual ~BoundedGameplayGlitchProviding() = default;
    virtual std::optional<BoundedGameplayGlitch> boundedGameplayGlitch() const = 0;
};

}  // namespace vxm
