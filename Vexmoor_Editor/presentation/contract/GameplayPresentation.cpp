#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"

#include <fmt/format.h>

namespace vxm {
namespace {

using text::describe;

constexpr double glitchFrameRate = 24;
/// Single precision counts exactly up to here.
constexpr double glitchFramePeriod = 1 << 24;
constexpr float lineJitter = 0.25F;
constexpr float colorSplit = 1.5F;
constexpr float tearDisplacement = 6;
constexpr float tearCount = 3;
constexpr float tearHeightFraction = 0.07F;
static_assert(tearCount <= std::tuple_size_v<decltype(GameplayGlitchUniforms::tearCentres)>);

bool hasFinitePoints(const std::vector<Point>& points, std::size_t atLeast)
{
    return points.size() >= atLeast && std::ranges::all_of(points, &Point::isFinite);
}

bool isPolygon(const std::vector<Point>& points, Point origin)
{
    return hasFinitePoints(points, 3) && origin.isFinite();
}

}  // namespace

float glitchNoise(int a, int b)
{
    std::uint32_t h = static_cast<std::uint32_t>(a) * 0x9E3779B1U ^ static_cast<std::uint32_t>(b) * 0x85EBCA77U;
    h = (h ^ (h >> 15)) * 0x2C1B3C6DU;
    h = (h ^ (h >> 12)) * 0x297A2D39U;
    return static_cast<float>((h ^ (h >> 15)) >> 8) / 16777216.0F;
}

void GameplayVisibilityRevealState::validate() const
{
    require(isPolygon(previousPolygon, previousOrigin) && isPolygon(revealedPolygon, revealedOrigin) &&
                hasFinitePoints(sources, 1) && progress >= 0 && progress <= 1 && isFinitePositive(featherWidth) &&
                edgeIntensity > 0 && edgeIntensity <= 1,
            "Gameplay visibility reveal state is invalid");
}

void GameplayLineOfSightState::validate() const
{
    require(isPolygon(polygon, origin) && isFinitePositive(featherWidth), "Gameplay line-of-sight state is invalid");
    if (reveal)
        reveal->validate();
}

Size GamePostProcess::sceneSize(Size visibleSize)
{
    if (!visibleSize.isFinite() || visibleSize.isEmpty())
        fatal(fmt::format("Gameplay post-processing received invalid visible size {}", describe(visibleSize)));
    return {visibleSize.width + 2 * bloomOverscan, visibleSize.height + 2 * bloomOverscan};
}

GameplayGlitchUniforms GamePostProcess::glitchParameters(Size size, double time, double intensity, double renderScale)
{
    if (!(size.isFinite() && !size.isEmpty() && std::isfinite(time) && time >= 0 && intensity >= 0 && intensity <= 1 &&
          isFinitePositive(renderScale))) {
        fatal(fmt::format("Gameplay glitch received invalid size {}, time {}, intensity {}, or render scale {}",
                          describe(size), describe(time), describe(intensity), describe(renderScale)));
    }
    const auto frameIndex = static_cast<float>(std::fmod(std::floor(time * glitchFrameRate), glitchFramePeriod));
    GameplayGlitchUniforms uniforms{.a = {static_cast<float>(size.width), static_cast<float>(size.height), frameIndex,
                                          static_cast<float>(intensity)},
                                    .b = {static_cast<float>(renderScale), lineJitter, colorSplit, tearHeightFraction},
                                    .c = {tearDisplacement, tearCount},
                                    .tearCentres = {2, 2, 2},
                                    .tearShifts = {}};
    for (int i = 0; i < static_cast<int>(tearCount); ++i) {
        uniforms.tearCentres[i] = glitchNoise(static_cast<int>(frameIndex), i);
        uniforms.tearShifts[i] = glitchNoise(static_cast<int>(frameIndex), i + 64) * 2 - 1;
    }
    return uniforms;
}

int GamePostProcess::glitchPaddingPixels(double renderScale, double intensity)
{
    return static_cast<int>(std::ceil(renderScale * intensity * (lineJitter + colorSplit + tearDisplacement) + 0.5));
}

BoundedGameplayGlitch::BoundedGameplayGlitch(Rect region, double time, double intensity)
    : region(region), time(time), intensity(intensity)
{
    require(
        region.isFinite() && !region.isEmpty() && std::isfinite(time) && time >= 0 && intensity > 0 && intensity <= 1,
        "Bounded gameplay glitch requires a finite positive region, time, and intensity");
}

}  // namespace vxm
