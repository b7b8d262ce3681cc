#pragma once

#include "Platform/scene/Shader.h"
#include "Vexmoor_Editor/resources/PreparedGameplayAssets.h"

namespace vxm {

/// The textures, palettes and shaders that the upgrade previews draw with.
struct PreparedUpgradePreviewAssets {
    PreparedUpgradePreviewAssets(const PreparedGameplayAssets& gameplayAssets, ShaderPtr hitGlitchShader,
                                 ShaderPtr resetShader);

    TexturePtr tankTexture;
    std::vector<Color> tankShatterPalette;
    PreparedPreviewEnemyAssets previewEnemy;
    TexturePtr bulletTexture;
    TexturePtr flagTexture;
    TexturePtr directionRingTexture;
    /// One for each sector of the radar ring, in sector order.
    std::vector<TexturePtr> enemyDirectionTextures;
    std::vector<TexturePtr> objectiveDirectionTextures;
    TexturePtr shieldTexture;
    ShaderPtr hitGlitchShader;
    ShaderPtr resetShader;
};

}  // namespace vxm
