#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"

#include "Platform/base/Fatal.h"

namespace vxm {
namespace {

void requireEveryDirection(const std::vector<TexturePtr>& textures, std::string_view kind)
{
    constexpr int required = PreparedGameplayAssets::hintDirectionCount;
    if (std::ssize(textures) != required)
        fatal(fmt::format("Upgrade preview requires {} prepared {} direction textures; received {}", required, kind,
                          textures.size()));
}

}  // namespace

PreparedUpgradePreviewAssets::PreparedUpgradePreviewAssets(const PreparedGameplayAssets& gameplayAssets,
                                                           ShaderPtr hitGlitchShader, ShaderPtr resetShader)
    : tankTexture(gameplayAssets.tankTexture),
      tankShatterPalette(gameplayAssets.tankShatterPalette),
      previewEnemy(gameplayAssets.previewEnemy),
      bulletTexture(gameplayAssets.bulletTexture),
      flagTexture(gameplayAssets.flagTexture),
      directionRingTexture(gameplayAssets.hintRingTexture),
      enemyDirectionTextures(gameplayAssets.hintEnemyPipTextures),
      objectiveDirectionTextures(gameplayAssets.hintPipTextures),
      shieldTexture(gameplayAssets.shieldTexture),
      hitGlitchShader(std::move(hitGlitchShader)),
      resetShader(std::move(resetShader))
{
    require(!tankShatterPalette.empty(), "Upgrade preview requires a prepared kestrix shatter palette");
    requireEveryDirection(enemyDirectionTextures, "enemy");
    requireEveryDirection(objectiveDirectionTextures, "objective");
}

}  // namespace vxm
