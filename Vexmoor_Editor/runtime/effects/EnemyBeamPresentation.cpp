#include "Vexmoor_Editor/runtime/effects/EnemyBeamPresentation.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Vexmoor_Editor/runtime/effects/Projectile.h"

#include <cmath>

namespace vxm {
namespace {

constexpr int spriteSide = 16;
constexpr double completeProgress = 0.95;
constexpr double beamZPosition = 11;
constexpr double enemyZPosition = 10;
/// As many bits as a float holds exactly.
constexpr std::uint32_t shaderSeedMask = 0xFF'FFFF;

Size pixelGrid(const Texture& texture)
{
    const auto fits = [](double side) { return side >= 1 && side <= spriteSide && side == std::floor(side); };
    if (!fits(texture.size().width) || !fits(texture.size().height)) {
        fatal(fmt::format("Enemy beam texture must use an integral grid no larger than {0} by {0}; received {1}",
                          spriteSide, text::describe(texture.size())));
    }
    return texture.size();
}

}  // namespace

std::uint32_t EnemyBeamPresentation::seed(const Uuid& trigger, Int memberIndex)
{
    if (memberIndex < 0)
        fatal(fmt::format("Enemy arrival seed received negative member index {}", memberIndex));

    constexpr std::uint32_t fnvOffsetBasis = 2'166'136'261;
    constexpr std::uint32_t fnvPrime = 16'777'619;
    std::uint32_t hash = fnvOffsetBasis;
    for (const unsigned char byte : trigger.str())
        hash = (hash ^ byte) * fnvPrime;
    return (hash ^ static_cast<std::uint32_t>(memberIndex)) * fnvPrime;
}

EnemyBeamPresentation::EnemyBeamPresentation(const TexturePtr& texture, MapFacing facing, std::uint32_t seed,
                                             ShaderPtr shader, Point destination, Rect viewport, double progress)
    : geometry_(destination, viewport, {spriteSide, spriteSide}, pixelGrid(*texture), spriteRotation(radians(facing))),
      node_(std::make_shared<SpriteNode>(texture, geometry_.proxyBounds.size()))
{
    node_->setName("enemyBeamArrival");
    node_->setPosition(geometry_.proxyBounds.center());
    node_->setZPosition(beamZPosition);
    node_->setShader(std::move(shader));
    setShaderInputs(seed);
    advance(progress);
}

void EnemyBeamPresentation::advance(double progress)
{
    if (!std::isfinite(progress) || progress < 0 || progress > 1)
        fatal("Enemy beam progress must be finite and within zero and one; received " + text::describe(progress));
    require(!isRemoved_, "Enemy beam presentation advanced after removal");
    if (progress < progress_) {
        fatal(fmt::format("Enemy beam progress moved backward from {} to {}", text::describe(progress_),
                          text::describe(progress)));
    }

    progress_ = progress;
    if (progress < completeProgress)
        node_->setAttribute("a_beam_progress", progress);
    else
        becomePlainSprite();
}

void EnemyBeamPresentation::remove()
{
    require(!isRemoved_, "Enemy beam presentation was removed more than once");
    isRemoved_ = true;
    node_->removeFromParent();
    node_->setShader(nullptr);
}

void EnemyBeamPresentation::setShaderInputs(std::uint32_t seed)
{
    const Rect canvas = geometry_.proxyBounds;
    const Rect textureRect = node_->texture()->textureRect();
    node_->setAttribute("a_beam_canvas", canvas.x, canvas.y, canvas.width, canvas.height);
    node_->setAttribute("a_beam_destination", geometry_.destination.x, geometry_.destination.y);
    node_->setAttribute("a_beam_source", geometry_.sourceY, geometry_.maximumStagger);
    node_->setAttribute("a_beam_rotation", std::cos(geometry_.rotation), std::sin(geometry_.rotation));
    node_->setAttribute("a_beam_texture_rect", textureRect.x, textureRect.y, textureRect.width, textureRect.height);
    node_->setAttribute("a_beam_sprite", geometry_.gridSize.width, geometry_.gridSize.height, spriteSide, spriteSide);
    node_->setAttribute("a_beam_seed", seed & shaderSeedMask);
}

void EnemyBeamPresentation::becomePlainSprite()
{
    node_->setShader(nullptr);
    node_->setSize(geometry_.targetSize);
    node_->setPosition(geometry_.destination);
    node_->setZRotation(geometry_.rotation);
    node_->setZPosition(enemyZPosition);
}

}  // namespace vxm
