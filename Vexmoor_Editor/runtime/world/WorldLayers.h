#pragma once

#include "Platform/scene/Scene.h"

#include <memory>

namespace vxm {

/// The fixed nodes of a gameplay scene, sorted by how the renderer draws what they hold. Every container lies on its
/// world root's origin, so all their children share one space.
struct WorldLayers {
    /// Hangs the tree under the scene and makes the world root its physics space. The scene's constructor may do so.
    explicit WorldLayers(Scene& scene);

    /// Gives the terrain scene the size and anchor point of the gameplay scene, as the renderer demands.
    void matchGeometry(const Scene& scene) const;
    /// Moves both world roots.
    void setCameraTranslation(Point translation) const;
    /// Stops the process when a node has been put where the renderer would draw it in the wrong layer.
    void verifyCategories() const;

    const NodePtr worldRoot;

    /// Never drawn.
    const NodePtr staticMapSourceContainer;
    /// The bodies of the static map. Its sprites are in the terrain scene.
    const NodePtr mapNode;

    /// Holds the containers below, whose contents are seen only within the line of sight.
    const NodePtr visibilityCropNode;
    const NodePtr mapGameplayEffectContainer;
    const NodePtr tankContainer;
    const NodePtr enemyContainer;
    const NodePtr enemyArrivalContainer;
    const NodePtr flagContainer;
    const NodePtr powerupContainer;
    const NodePtr exitContainer;
    const NodePtr bulletContainer;
    const NodePtr trailContainer;
    const NodePtr debrisContainer;

    /// Hidden, except while the renderer draws its emissive layer.
    const NodePtr keyWallMotifContainer;

    /// The static map's look, which the renderer draws as a layer of its own. It has no bodies and no actions.
    const std::shared_ptr<Scene> terrainProjectionScene;
    const NodePtr terrainProjectionWorldRoot;
    /// The cell-sized sprites of the terrain.
    const NodePtr terrainProjectionMapNode;
};

}  // namespace vxm
