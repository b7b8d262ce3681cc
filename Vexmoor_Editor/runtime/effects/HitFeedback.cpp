#include "Vexmoor_Editor/runtime/effects/HitFeedback.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

namespace vxm::HitFeedback {
namespace {

constexpr std::string_view frameAttribute = "a_glitch_frame";
constexpr std::string_view textureRectAttribute = "a_texture_rect";

/// From texel centre to texel centre, so that slipped rows never show the atlas's other sprites.
Rect sampledRect(const TexturePtr& texture)
{
    if (!texture || texture->size().isEmpty())
        return {0, 0, 1, 1};
    const auto halfTexel = [](double extent, double texels) { return texels > 1 ? extent / texels * 0.5 : 0; };
    const Rect rect = texture->textureRect();
    return rect.inset(halfTexel(rect.width, texture->size().width), halfTexel(rect.height, texture->size().height));
}

}  // namespace

std::optional<float> glitchFrame(double elapsed)
{
    if (!std::isfinite(elapsed))
        fatal("Hit glitch received invalid elapsed time " + text::describe(elapsed));
    if (elapsed < 0 || elapsed >= glitchDuration)
        return std::nullopt;
    // Single precision rounds the last instants up to a frame that does not exist.
    constexpr float lastFrame = 5;
    return std::min(std::floor(static_cast<float>(elapsed) * static_cast<float>(effectFrameRate)), lastFrame);
}

double playerPostProcessReaction(double elapsed)
{
    if (!std::isfinite(elapsed))
        fatal("Player post-process reaction received invalid elapsed time " + text::describe(elapsed));
    if (elapsed < 0 || elapsed >= postProcessDuration)
        return 0;
    const double remaining = 1 - elapsed / postProcessDuration;
    return remaining * remaining;
}

Vector knockbackVelocity(Vector direction)
{
    return direction.normalized() * knockbackSpeed;
}

PlayerHitReaction playerHitReaction(double elapsed, Vector direction)
{
    require(std::isfinite(elapsed) && direction.isFinite(),
            "Player hit reaction requires finite elapsed time and direction");
    return {.displacement = knockbackVelocity(direction) * std::clamp(elapsed, 0.0, knockbackDuration),
            .glitchFrame = glitchFrame(elapsed),
            .postProcessIntensity = playerPostProcessReaction(elapsed)};
}

void prepareGlitchAttributes(SpriteNode& sprite)
{
    const Rect rect = sampledRect(sprite.texture());
    sprite.setAttribute(frameAttribute, 0);
    sprite.setAttribute(textureRectAttribute, rect.x, rect.y, rect.width, rect.height);
}

void runHitGlitch(SpriteNode& sprite, ShaderPtr shader)
{
    applyHitGlitch(sprite, std::move(shader), 0);
    const auto showFrame = [](Node& node, double elapsed) {
        static_cast<SpriteNode&>(node).setAttribute(frameAttribute, glitchFrame(elapsed).value_or(0));
    };
    const auto removeShader = [](Node& node) { static_cast<SpriteNode&>(node).setShader(nullptr); };
    sprite.run(Action::sequence({Action::custom(glitchDuration, showFrame), Action::call(removeShader)}),
               std::string(actionKey));
}

void applyHitGlitch(SpriteNode& sprite, ShaderPtr shader, double elapsed)
{
    clearHitGlitch(sprite);
    if (const auto frame = glitchFrame(elapsed)) {
        prepareGlitchAttributes(sprite);
        sprite.setAttribute(frameAttribute, *frame);
        sprite.setShader(std::move(shader));
    }
}

void clearHitGlitch(SpriteNode& sprite)
{
    sprite.removeAction(actionKey);
    sprite.setShader(nullptr);
}

}  // namespace vxm::HitFeedback
