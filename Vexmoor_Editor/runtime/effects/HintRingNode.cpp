#include "Vexmoor_Editor/runtime/effects/HintRingNode.h"

#include "Platform/base/Fatal.h"
#include "VXMMapCore/geometry/AimMath.h"

#include <fmt/format.h>

namespace vxm {
namespace {

/// Below the instruments.
constexpr double ringZPosition = 90;
constexpr const char* fadeKey = "fade";

void fade(Node& node, double alpha)
{
    node.run(Action::fadeAlpha(alpha, HintRingNode::fadeDuration), fadeKey);
}

}  // namespace

std::size_t HintRingNode::sector(Vector direction)
{
    return AimMath::directionSector(direction.dx, direction.dy, sectorCount);
}

HintRingNode::Sectors HintRingNode::hintSectors(std::span<const Point> targets, Point center)
{
    Sectors sectors;
    for (const Point target : targets) {
        if (target != center)
            sectors.set(sector(target - center));
    }
    return sectors;
}

HintRingNode::HintRingNode(const PreparedGameplayAssets& assets)
    : ringTexture_(assets.hintRingTexture),
      objectivePips_{assets.hintPipTextures},
      enemyPips_{assets.hintEnemyPipTextures}
{
    require(objectivePips_.textures.size() == sectorCount,
            "Gameplay hint ring requires exactly sixteen prepared objective pip textures");
    require(enemyPips_.textures.size() == sectorCount,
            "Gameplay hint ring requires exactly sixteen prepared enemy pip textures");
    setName("hint-ring");
    setZPosition(ringZPosition);
}

void HintRingNode::updateHintPips(Sectors objectiveSectors, Sectors enemySectors)
{
    const bool shows = objectiveSectors.any() || enemySectors.any();
    if (shows && !ring_)
        installHintRing();
    if (shows != isShowing())
        fade(*ring_, shows ? ringAlpha : 0);
    objectivePips_.light(objectiveSectors);
    enemyPips_.light(enemySectors);
}

void HintRingNode::hideHintRing()
{
    for (const NodePtr& sprite : children()) {
        sprite->removeAction(fadeKey);
        sprite->setAlpha(0);
    }
    objectivePips_.lit.reset();
    enemyPips_.lit.reset();
}

void HintRingNode::Pips::light(Sectors sectors)
{
    for (std::size_t sector = 0; sector < nodes.size(); ++sector) {
        if (sectors[sector] != lit[sector])
            fade(*nodes[sector], sectors[sector] ? pipAlpha : 0);
    }
    lit = sectors;
}

void HintRingNode::installHintRing()
{
    ring_ = addSprite(ringTexture_, "hint-ring-background");
    installPips(objectivePips_, "hint-ring-pip");
    installPips(enemyPips_, "hint-ring-enemy-pip");
}

void HintRingNode::installPips(Pips& pips, std::string_view name)
{
    for (std::size_t sector = 0; sector < pips.textures.size(); ++sector) {
        pips.nodes.push_back(addSprite(pips.textures[sector], fmt::format("{}-{}", name, sector)));
        pips.nodes.back()->setZPosition(1);
    }
}

std::shared_ptr<SpriteNode> HintRingNode::addSprite(const TexturePtr& texture, std::string name)
{
    auto sprite = add<SpriteNode>(texture, spriteSize);
    sprite->setName(std::move(name));
    sprite->setAlpha(0);
    return sprite;
}

}  // namespace vxm
