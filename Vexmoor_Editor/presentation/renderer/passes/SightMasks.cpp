#include "Vexmoor_Editor/presentation/renderer/passes/SightMasks.h"

#include "Platform/base/Numbers.h"
#include "Vexmoor_Editor/presentation/renderer/passes/PassSupport.h"
#include "Vexmoor_Editor/shaders/ShaderSources.h"

#include <fmt/format.h>

#include <utility>

namespace vxm {
namespace {

constexpr std::size_t maximumSources = 32;
/// A reveal's front is soft, so one pixel to a point carries it.
constexpr double revealScale = 1;

/// All of them, or an even selection along a very long wall.
std::vector<Point> selectSources(const std::vector<Point>& sources)
{
    const std::size_t count = std::min(sources.size(), maximumSources);
    std::vector<Point> selected;
    for (std::size_t index = 0; index < count; ++index)
        selected.push_back(sources[(2 * index + 1) * sources.size() / (2 * count)]);
    return selected;
}

/// How far the front must travel from the sources to pass every corner.
double travelDistance(const std::vector<Point>& polygon, const std::vector<Point>& sources)
{
    double furthest = 0;
    for (const Point corner : polygon) {
        double nearest = infinity;
        for (const Point source : sources)
            nearest = std::min(nearest, (corner - source).lengthSquared());
        furthest = std::max(furthest, nearest);
    }
    return std::sqrt(furthest);
}

}  // namespace

SightMasks::SightMasks()
    : fill_("line-of-sight mask", shaderSource("LineOfSightMask.vert"), shaderSource("LineOfSightMask.frag")),
      revealPass_(makePass("VisibilityReveal.frag", fmt::format("MAXIMUM_SOURCES {}", maximumSources))),
      revealMaskPass_(makePass("VisibilityRevealMask.frag"))
{
}

SightMasks::Textures SightMasks::draw(const GameplayLineOfSightState& sight, const WorkArea& area)
{
    const auto sigma = static_cast<float>(sight.featherWidth * area.renderScale());
    const TerrainLineOfSightMaskCacheKey key{sight.revision, area.locate({}), area.pixelSize(), sigma};
    if (std::exchange(hardKey_, key) != key)
        drawPolygon(sight.polygon, sight.origin, area, hard_.ensure(key.size));

    if (sight.reveal && sight.reveal->progress < 1) {
        drawReveal(*sight.reveal, area);
        return {revealHard_.texture(), {revealHard_.texture(), sigma, std::nullopt}, &reveal_.texture()};
    }
    return {hard_.texture(), {hard_.texture(), sigma, key}, nullptr};
}

void SightMasks::releaseTargets()
{
    for (gl::RenderTarget* target : {&hard_, &previous_, &revealed_, &reveal_, &revealHard_})
        target->release();
    hardKey_.reset();
    baselineKey_.reset();
}

void SightMasks::drawPolygon(const std::vector<Point>& polygon, Point origin, const WorkArea& area,
                             const gl::Surface& mask)
{
    const auto toClipSpace = [&](Point worldPoint) {
        const Point point = area.locate(worldPoint);
        return toFloats(2 * point.x / area.size().width - 1, 2 * point.y / area.size().height - 1);
    };
    vertices_.assign({toClipSpace(origin), toClipSpace(polygon.back())});
    for (const Point corner : polygon)
        vertices_.push_back(toClipSpace(corner));

    mask.clear();
    fill_.use();
    fan_.drawFan(vertices_);
}

void SightMasks::drawReveal(const GameplayVisibilityRevealState& reveal, const WorkArea& area)
{
    const VisibilityRevealBaselineCacheKey key{reveal.revision, area.locate({}), area.pixelSize(revealScale)};
    if (std::exchange(baselineKey_, key) != key) {
        drawPolygon(reveal.previousPolygon, reveal.previousOrigin, area, previous_.ensure(key.size));
        drawPolygon(reveal.revealedPolygon, reveal.revealedOrigin, area, revealed_.ensure(key.size));
    }

    const std::vector<Point> sources = selectSources(reveal.sources);
    std::vector<gl::Float2> locatedSources;
    for (const Point source : sources)
        locatedSources.push_back(toFloats(area.locate(source).x, area.locate(source).y));
    const auto [progress, travel] = toFloats(reveal.progress, travelDistance(reveal.revealedPolygon, sources));

    reveal_.ensure(key.size).bind();
    revealPass_.use();
    revealPass_.setTexture("previous", 0, previous_.texture(), gl::Filter::nearest);
    revealPass_.setTexture("revealed", 1, revealed_.texture(), gl::Filter::nearest);
    revealPass_.set("size", toFloats(area.size().width, area.size().height));
    revealPass_.set("reveal",
                    gl::Float4{progress, travel, static_cast<float>(reveal.featherWidth), reveal.edgeIntensity});
    revealPass_.set("sourceCount", static_cast<int>(locatedSources.size()));
    revealPass_.setArray("sources", locatedSources);
    revealPass_.draw();

    revealHard_.ensure(hard_.size()).bind();
    revealMaskPass_.use();
    revealMaskPass_.setTexture("hardMask", 0, hard_.texture(), gl::Filter::nearest);
    revealMaskPass_.setTexture("reveal", 1, reveal_.texture(), gl::Filter::nearest);
    revealMaskPass_.draw();
}

}  // namespace vxm
