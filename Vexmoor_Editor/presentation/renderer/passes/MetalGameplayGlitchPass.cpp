#include "Vexmoor_Editor/presentation/renderer/passes/MetalGameplayGlitchPass.h"

#include "Platform/scene/Scene.h"

namespace vxm {

gl::PixelRect boundedGlitchPixelRegion(const Rect& region, const Scene& scene, PixelSize pictureSize)
{
    const Size size = scene.size();
    const Vector origin{scene.anchorPoint().x * size.width, scene.anchorPoint().y * size.height};
    const Rect inside = region.offset(origin).intersection(Rect::at({}, size));
    const double xScale = pictureSize.width / size.width;
    const double yScale = pictureSize.height / size.height;
    const auto left = static_cast<int>(std::ceil(inside.minX() * xScale));
    const auto bottom = static_cast<int>(std::ceil(inside.minY() * yScale));
    const auto right = static_cast<int>(std::floor(inside.maxX() * xScale));
    const auto top = static_cast<int>(std::floor(inside.maxY() * yScale));
    return {left, bottom, right - left, top - bottom};
}

MetalGameplayGlitchPass::MetalGameplayGlitchPass()
    : glitch_(makePass("BoundedGlitch.frag", {}, "BoundedGlitch.vert")), copyBack_(makePass("Copy.frag"))
{
}

void MetalGameplayGlitchPass::apply(const BoundedGameplayGlitch& glitch, const Scene& scene,
                                    const gl::RenderTarget& picture)
{
    const gl::PixelRect region = boundedGlitchPixelRegion(glitch.region, scene, picture.size());
    if (region.isEmpty())
        return;
    const PixelSize size{region.width, region.height};
    const Rect source = Rect::at({static_cast<double>(region.x), static_cast<double>(region.y)}, size.toSize());
    const double renderScale = picture.size().width / scene.size().width;

    glitched_.ensure(size).bind();
    glitch_.use();
    glitch_.setTexture("source", 0, picture.texture(), gl::Filter::nearest);
    glitch_.set("sourceRect", unitRect(source, picture.size().toSize()));
    setGlitchUniforms(glitch_,
                      GamePostProcess::glitchParameters(size.toSize(), glitch.time, glitch.intensity, renderScale));
    glitch_.draw();

    picture.surface().bind(region);
    copyBack_.use();
    copyBack_.setTexture("source", 0, glitched_.texture(), gl::Filter::nearest);
    copyBack_.draw();
}

}  // namespace vxm
