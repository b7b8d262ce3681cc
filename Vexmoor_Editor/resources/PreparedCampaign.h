#pragma once

#include "VXMMapCore/model/MobRuntimeConfiguration.h"
#include "VXMMapCore/model/VXMMap.h"
#include "Vexmoor_Editor/resources/CampaignSpriteAssets.h"
#include "Vexmoor_Editor/resources/PreparedGameShaders.h"
#include "Vexmoor_Editor/resources/PreparedGameplayAssets.h"
#include "Vexmoor_Editor/resources/PreparedPresentationAudio.h"
#include "Vexmoor_Editor/resources/PreparedTerminalFont.h"
#include "Vexmoor_Editor/resources/StartMenuWordmark.h"
#include "Vexmoor_Editor/resources/WADResourceStore.h"

#include <map>
#include <memory>
#include <unordered_map>

namespace vxm {

struct PreparedCampaign;

using PreparedCampaignPtr = std::shared_ptr<const PreparedCampaign>;

/// Everything the game needs from one package, made ready once, without a window or a graphics context.
struct PreparedCampaign {
    /// Admits and prepares the store's package. Throws `Error` for the first problem, which names levels by
    /// `numbering`.
    static PreparedCampaignPtr prepare(WADResourceStore resourceStore, LevelNumbering numbering = {});

    WADResourceStore resourceStore;
    PreparedPresentationAudio presentationAudio;
    PreparedGameShaders shaders;
    StartMenuWordmark startMenuWordmark;
    PreparedTerminalFont terminalFont;
    VXMMap map;
    KestrixRuntimeConfiguration kestrix;
    PreparedGameplayAssets gameplayAssets;
    /// For every referenced image, and the manager message box.
    MapImageDimensionTable textureDimensions;
    /// For the levels' floors.
    std::map<WADImagePath, TexturePtr> floorTextures;
    /// For the tiles that some level paints or has a key to.
    std::unordered_map<Identifier, PreparedTileAssets> tileAssets;
    /// For the mobs that some level places or spawns.
    std::unordered_map<Identifier, PreparedMobAssets> mobAssets;
    /// For every mob definition.
    std::unordered_map<Identifier, MobRuntimeConfiguration> mobRuntimeConfigurations;
    /// For the powerups that some level places.
    std::unordered_map<Identifier, TexturePtr> powerupTextures;
};

}  // namespace vxm
