#pragma once

#include "Platform/base/Random.h"
#include "Platform/scene/SpriteNode.h"
#include "VXMMapCore/geometry/MapGrid.h"
#include "Vexmoor_Editor/runtime/rules/GameplayHost.h"
#include "Vexmoor_Editor/runtime/world/WorldLayers.h"

#include <span>

namespace vxm {

/// What every feature of one attempt builds on. The level and the stats are the host's at the time of set-up.
class GameplayContext {
public:
    /// The host and the layers must outlive the context.
    GameplayContext(const GameplayHost& host, const WorldLayers& layers, RandomGenerator effectsGenerator);

    const PreparedGameplayAssets& assets() const { return campaign.gameplayAssets; }
    void play(const GameplaySound& sound) const;
    void play(const MobSoundCue& cue) const;

    /// A sprite that fills the cell, as yet without a parent.
    std::shared_ptr<SpriteNode> makeSprite(TexturePtr texture, MapCell cell, double zPosition) const;
    /// Replaces the sprite with a burst of debris.
    void shatter(SpriteNode& sprite, Vector direction, std::span<const Color> palette);

    const PreparedCampaign& campaign;
    const MapLevel& level;
    const PlayerStats playerStats;
    const WorldLayers& layers;
    const MapGrid grid;

private:
    GameServices services_;
    RandomGenerator effectsGenerator_;
};

}  // namespace vxm
