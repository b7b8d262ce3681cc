#include "Vexmoor_Editor/runtime/world/walls/BreachPanelDissolve.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "VXMMapCore/geometry/MapGrid.h"

namespace vxm::BreachPanelDissolve {
namespace {

/// Of the sprite and of its action.
constexpr const char* name = "breachPanelDissolve";
constexpr std::string_view frameAttribute = "a_breach_frame";
constexpr Size cellSize{MapGrid::tileLength, MapGrid::tileLength};
constexpr double zPosition = 2;
/// As many bits as a float holds exactly.
constexpr std::uint64_t seedMask = (1 << 24) - 1;

void validate(const Texture& texture, Point position, Vector impactDirection)
{
    if (texture.size() != cellSize) {
        fatal(fmt::format("Breach-panel dissolve requires a {} by {} texture; received {}", cellSize.width,
                          cellSize.height, text::describe(texture.size())));
    }
    require(position.isFinite(), "Breach-panel dissolve requires a finite position");
    require(impactDirection.isFinite(), "Breach-panel dissolve requires a finite impact direction");
    require(impactDirection.length() > 0, "Breach-panel dissolve requires a nonzero impact direction");
    require(texture.textureRect().isFinite() && !texture.textureRect().isEmpty(),
            "Breach-panel dissolve requires a finite nonempty texture rectangle");
}

void showFrame(Node& node, double elapsed)
{
    static_cast<SpriteNode&>(node).setAttribute(frameAttribute, static_cast<double>(frameAt(elapsed).frame));
}

void dropShader(Node& node)
{
    static_cast<SpriteNode&>(node).setShader(nullptr);
}

}  // namespace

Frame frameAt(double elapsed)
{
    require(std::isfinite(elapsed) && elapsed >= 0, "Breach-panel dissolve requires a finite nonnegative elapsed time");
    return {std::min(saturatingInt(elapsed * framesPerSecond), frameCount - 1), elapsed >= duration};
}

std::shared_ptr<SpriteNode> makeSprite(const TexturePtr& texture, Point position, Vector impactDirection,
                                       std::uint64_t seed, ShaderPtr shader)
{
    validate(*texture, position, impactDirection);
    const Rect source = texture->textureRect();
    const Vector direction = impactDirection.normalized();

    auto sprite = std::make_shared<SpriteNode>(texture, cellSize);
    sprite->setName(name);
    sprite->setPosition(position);
    sprite->setZPosition(zPosition);
    sprite->setShader(std::move(shader));
    sprite->setAttribute("a_breach_texture_rect", source.x, source.y, source.width, source.height);
    sprite->setAttribute("a_breach_direction", direction.dx, direction.dy);
    sprite->setAttribute("a_breach_seed", static_cast<double>(seed & seedMask));
    sprite->setAttribute(frameAttribute, 0.0);
    return sprite;
}

void start(const std::shared_ptr<SpriteNode>& sprite, Node& parent)
{
    require(!sprite->parent() && !sprite->hasAction(name), "Breach-panel dissolve was installed more than once");
    parent.addChild(sprite);
    sprite->run(
        Action::sequence({Action::custom(duration, showFrame), Action::call(dropShader), Action::removeFromParent()}),
        name);
}

}  // namespace vxm::BreachPanelDissolve
