#include "Vexmoor_Editor/runtime/world/Backdrop.h"

#include "Platform/base/Fatal.h"
#include "Platform/scene/FloorNode.h"

namespace vxm {
namespace {

constexpr double borderZ = -3;
constexpr double backgroundZ = -2;
constexpr double floorZ = -1.5;
constexpr Color backgroundColor{0.06, 0.09, 0.1};

void installOutOfBoundsBorder(Node& parent, const TexturePtr& texture, const Rect& mapRect)
{
    constexpr double third = 1.0 / 3;
    const Size image = texture->size();
    require(image.width > 0 && image.width == image.height,
            "out-of-bounds.png must be a nonempty square 9-slice texture");

    const double border = image.width / 3;
    const auto sprite = parent.add<SpriteNode>(texture, mapRect.inset(-border, -border).size());
    sprite->setName("out-of-bounds");
    sprite->setCenterRect(Rect{third, third, third, third});
    sprite->setZPosition(borderZ);
}

void installFloor(Node& parent, const PreparedCampaign& campaign, const WADImagePath& path, const Rect& mapRect)
{
    const TexturePtr* texture = lookup(campaign.floorTextures, path);
    if (!texture)
        fatal(fmt::format("Prepared campaign is missing floor texture for image: {}", path.rawValue()));
    parent.add<FloorNode>(*texture, mapRect)->setZPosition(floorZ);
}

}  // namespace

void installBackdrop(const WorldContext& context)
{
    Node& parent = *context.layers.terrainProjectionWorldRoot;
    const Rect mapRect = context.grid.mapRect();
    installOutOfBoundsBorder(parent, context.campaign.gameplayAssets.outOfBoundsTexture, mapRect);
    parent.add<SpriteNode>(backgroundColor, mapRect.size())->setZPosition(backgroundZ);
    if (context.level.floorImagePath)
        installFloor(parent, context.campaign, *context.level.floorImagePath, mapRect);
}

}  // namespace vxm
