#include "Vexmoor_Editor/runtime/world/WorldContext.h"

namespace vxm {

WorldContext::WorldContext(const PreparedCampaign& campaign, const MapLevel& level, const WorldLayers& layers)
    : campaign(campaign), level(level), layers(layers), grid{level.width, level.height}, tiles(campaign.map.tiles)
{
}

std::shared_ptr<SpriteNode> WorldContext::addCellSprite(Node& parent, TexturePtr texture, MapCell cell) const
{
    auto sprite = std::make_shared<SpriteNode>(std::move(texture), grid.square(cell).size());
    sprite->setPosition(grid.scenePosition(cell));
    parent.addChild(sprite);
    return sprite;
}

}  // namespace vxm
