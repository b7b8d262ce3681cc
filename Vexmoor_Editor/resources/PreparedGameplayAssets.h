#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/Color.h"
#include "Platform/scene/Texture.h"
#include "VXMMapCore/model/GameplayConfiguration.h"

#include <map>
#include <set>
#include <vector>

namespace vxm {

class VXMWAD;

/// One visible pixel of the player's tank, as a texture of its own.
struct TankTexturePixel {
    /// From the left.
    int column = 0;
    /// From the bottom.
    int row = 0;
    /// The size of the whole tank image.
    int width = 0;
    int height = 0;
    TexturePtr texture;
};

/// The enemy of the upgrade previews.
struct PreparedPreviewEnemyAssets {
    TexturePtr texture;
    std::vector<Color> shatterPalette;
};

/// The textures and colours made from the images that every campaign must carry.
/// Failures are `MapError` or `PreparedCampaignError`.
struct PreparedGameplayAssets {
    using ImageData = std::map<WADImagePath, Bytes>;

    static constexpr int hintDirectionCount = 16;

    /// The fifteen runtime images.
    static const std::set<WADImagePath>& requiredImagePaths();

    /// The bytes of these images and of the required ones, whose headers must show that they fit the image budget.
    static ImageData loadRequiredImageData(std::set<WADImagePath> paths, const VXMWAD& wad);

    /// `images` holds the required images and the manager message box.
    PreparedGameplayAssets(const ImageData& images, const GameplayConfiguration& gameplay);

    TexturePtr tankTexture;
    /// Row by row from the bottom.
    std::vector<TankTexturePixel> tankPixels;
    std::vector<Color> tankShatterPalette;
    PreparedPreviewEnemyAssets previewEnemy;
    TexturePtr bulletTexture;

    TexturePtr flagTexture;
    double keyHUDAlpha = 0;
    TexturePtr flagHUDMissingTexture;
    double flagHUDMissingAlpha = 0;
    TexturePtr flagHUDCollectedTexture;
    double flagHUDCollectedAlpha = 0;

    TexturePtr hintRingTexture;
    /// One for each direction.
    std::vector<TexturePtr> hintPipTextures;
    std::vector<TexturePtr> hintEnemyPipTextures;

    TexturePtr exitTexture;
    TexturePtr exitLockedTexture;
    TexturePtr exitUnlockedTexture;
    TexturePtr outOfBoundsTexture;
    TexturePtr messageBoxTexture;

    // A bar's texture is its frame alone, with a transparent interior.
    TexturePtr energyBarTexture;
    Color energyBarFillColor;
    TexturePtr healthBarTexture;
    Color healthBarFillColor;
    TexturePtr shieldBarTexture;
    Color shieldBarFillColor;

    TexturePtr shieldTexture;
    TexturePtr clockTexture;
    TexturePtr clockFaceTexture;
    TexturePtr pauseTexture;
    TexturePtr chronoAtlasTexture;
    /// For each of `ChronoFont::glyphs`.
    std::map<char, TexturePtr> chronoGlyphTextures;
};

}  // namespace vxm
