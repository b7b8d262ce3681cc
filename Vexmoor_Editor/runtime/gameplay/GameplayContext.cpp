#include "Vexmoor_Editor/runtime/gameplay/GameplayContext.h"

#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"
#include "Vexmoor_Editor/runtime/effects/EnemyShatter.h"

namespace vxm {

GameplayContext::GameplayContext(const GameplayHost& host, const WorldLayers& sceneLayers,
                                 RandomGenerator effectsGenerator)
    : campaign(*host.campaign()),
      level(host.currentLevel()),
      playerStats(host.playerStats()),
      layers(sceneLayers),
      grid{level.width, level.height},
      services_(host.services()),
      effectsGenerator_(effectsGenerator)
{
}

void GameplayContext::play(const GameplaySound& sound) const
{
    services_.gameplaySoundPlayer->playGameplaySound(sound);
}

void GameplayContext::play(const MobSoundCue& cue) const
{
    services_.mobSoundPlayer->playMobCue(cue);
}

std::shared_ptr<SpriteNode> GameplayContext::makeSprite(TexturePtr texture, MapCell cell, double zPosition) const
{
    auto sprite = std::make_shared<SpriteNode>(std::move(texture), Size{MapGrid::tileLength, MapGrid::tileLength});
    sprite->setPosition(grid.scenePosition(cell));
    sprite->setZPosition(zPosition);
    return sprite;
}

void GameplayContext::shatter(SpriteNode& sprite, Vector direction, std::span<const Color> palette)
{
    const EnemyShatter::Plan plan = EnemyShatter::makePlan(sprite, direction, palette, effectsGenerator_);
    EnemyShatter::makeNodes(plan, sprite.texture(), *layers.debrisContainer);
    sprite.removeFromParent();
}

}  // namespace vxm
