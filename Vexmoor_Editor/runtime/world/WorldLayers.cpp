#include "Vexmoor_Editor/runtime/world/WorldLayers.h"

#include "Platform/base/Fatal.h"
#include "Platform/scene/TileLayer.h"

#include <algorithm>
#include <initializer_list>

namespace vxm {
namespace {

bool holdsExactly(const Node& parent, std::initializer_list<NodePtr> children)
{
    return std::ranges::is_permutation(parent.children(), children);
}

}  // namespace

WorldLayers::WorldLayers(Scene& scene)
    : worldRoot(scene.add()),
      staticMapSourceContainer(worldRoot->add()),
      mapNode(staticMapSourceContainer->add()),
      visibilityCropNode(worldRoot->add()),
      mapGameplayEffectContainer(visibilityCropNode->add()),
      tankContainer(visibilityCropNode->add()),
      enemyContainer(visibilityCropNode->add()),
      enemyArrivalContainer(visibilityCropNode->add()),
      flagContainer(visibilityCropNode->add()),
      powerupContainer(visibilityCropNode->add()),
      exitContainer(visibilityCropNode->add()),
      bulletContainer(visibilityCropNode->add()),
      trailContainer(visibilityCropNode->add()),
      debrisContainer(visibilityCropNode->add()),
      keyWallMotifContainer(worldRoot->add()),
      terrainProjectionScene(std::make_shared<Scene>()),
      terrainProjectionWorldRoot(terrainProjectionScene->add()),
      terrainProjectionMapNode(terrainProjectionWorldRoot->add<TileLayer>())
{
    mapNode->setName("world");
    staticMapSourceContainer->setHidden(true);
    keyWallMotifContainer->setHidden(true);
    terrainProjectionScene->setBackgroundColor(Color::clear());
    scene.setBackgroundColor(Color::black());
    scene.physicsWorld().setSpace(worldRoot);
    matchGeometry(scene);
}

void WorldLayers::matchGeometry(const Scene& scene) const
{
    terrainProjectionScene->setSize(scene.size());
    terrainProjectionScene->setAnchorPoint(scene.anchorPoint());
}

void WorldLayers::setCameraTranslation(Point translation) const
{
    worldRoot->setPosition(translation);
    terrainProjectionWorldRoot->setPosition(translation);
}

void WorldLayers::verifyCategories() const
{
    require(holdsExactly(*worldRoot, {staticMapSourceContainer, visibilityCropNode, keyWallMotifContainer}),
            "Gameplay projection found an uncategorized world root");
    require(holdsExactly(*visibilityCropNode, {mapGameplayEffectContainer, tankContainer, enemyContainer,
                                               enemyArrivalContainer, flagContainer, powerupContainer, exitContainer,
                                               bulletContainer, trailContainer, debrisContainer}),
            "Gameplay projection found an uncategorized visibility root");
    require(staticMapSourceContainer->isHidden() && holdsExactly(*staticMapSourceContainer, {mapNode}),
            "Gameplay static map source must remain permanently hidden");
}

}  // namespace vxm
