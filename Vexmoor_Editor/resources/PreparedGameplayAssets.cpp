#include "Vexmoor_Editor/resources/PreparedGameplayAssets.h"

#include "Platform/base/Utility.h"
#include "Platform/media/Png.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/package/VXMWAD.h"
#include "VXMMapCore/package/WADFlagAtlas.h"
#include "VXMMapCore/package/WADRuntimeAsset.h"
#include "Vexmoor_Editor/resources/ChronoFont.h"
#include "Vexmoor_Editor/resources/DecodedImage.h"
#include "Vexmoor_Editor/resources/PreparedCampaignError.h"

#include <tuple>

namespace vxm {
namespace {

using enum WADRuntimeAsset;
using Assets = PreparedGameplayAssets;

constexpr Int maximumDecodedBytes = 64 << 20;

constexpr MapImageDimensions tankSize{16, 16};
constexpr MapImageDimensions panelSize{24, 24};
constexpr MapImageDimensions shieldSize{64, 64};
constexpr MapImageDimensions clockFaceSize{11, 11};
constexpr MapImageDimensions pauseSize{12, 12};
constexpr int hintCellSide = 32;

/// A rectangle of an image, in pixels from its top left.
struct Area {
    int x;
    int y;
    int width;
    int height;
};

constexpr Area clockPanel{5, 5, 14, 15};
constexpr Area barFrame{7, 7, 10, 11};
/// The frame is one pixel thick, and two at the bottom.
constexpr Area barInterior{barFrame.x + 1, barFrame.y + 1, barFrame.width - 2, barFrame.height - 3};

/// The loaded images, decoded on request and held to their sizes.
class RequiredImages {
public:
    explicit RequiredImages(const Assets::ImageData& images) : images_(images) {}

    /// Reads headers only, so that nothing oversized is ever decoded.
    void checkBudget() const
    {
        Int totalBytes = 0;
        for (const WADImagePath& path : Assets::requiredImagePaths()) {
            const auto [width, height] = probedDimensions(data(path), path);
            if (width > maximumDecodedImageSide)
                throw MapError::capacityExceeded("image width", maximumDecodedImageSide, width, path.leafName());
            if (height > maximumDecodedImageSide)
                throw MapError::capacityExceeded("image height", maximumDecodedImageSide, height, path.leafName());
            totalBytes += width * height * Int{sizeof(Pixel)};
            if (totalBytes > maximumDecodedBytes)
                throw MapError::capacityExceeded("decoded image bytes", maximumDecodedBytes, totalBytes,
                                                 path.leafName());
        }
    }

    DecodedImage decode(WADRuntimeAsset asset) const
    {
        const WADImagePath path = info(asset).imagePath();
        return {data(path), path};
    }

    DecodedImage decode(WADRuntimeAsset asset, MapImageDimensions required) const
    {
        const DecodedImage image = decode(asset);
        checkExactSize(info(asset).fileName(), image.dimensions(), required);
        return image;
    }

    /// The box is outside the budget, so its size is tested before it is decoded.
    DecodedImage decodeMessageBox(const WADImagePath& path) const
    {
        checkExactSize(path.leafName(), probedDimensions(data(path), path),
                       GameplayConfiguration::managerMessageBoxImageDimensions);
        return {data(path), path};
    }

private:
    const Bytes& data(const WADImagePath& path) const
    {
        if (const Bytes* bytes = lookup(images_, path))
            return *bytes;
        throw MapError::missingImage(path);
    }

    static void checkExactSize(std::string_view name, MapImageDimensions size, MapImageDimensions required)
    {
        if (size != required) {
            const std::string requirement = fmt::format("exactly {}x{} pixels", required.width, required.height);
            throw PreparedCampaignError::invalidFixedImageDimensions(name, requirement, size);
        }
    }

    const Assets::ImageData& images_;
};

void prepareTank(Assets& assets, const RequiredImages& images)
{
    const DecodedImage tank = images.decode(imageKestrix, tankSize);
    const int width = tank.image().width();
    const int height = tank.image().height();
    for (int row = 0; row < height; ++row) {
        const int y = height - 1 - row;
        for (int column = 0; column < width; ++column) {
            if (tank.image().at(column, y).alpha > 0)
                assets.tankPixels.push_back({column, row, width, height, tank.region(column, y, 1, 1)});
        }
    }
    if (assets.tankPixels.empty())
        throw PreparedCampaignError::emptyTankTexture();
    assets.tankTexture = tank.texture();
    assets.tankShatterPalette = shatterPalette(tank.image(), 1);
}

PreparedPreviewEnemyAssets preparePreviewEnemy(const RequiredImages& images)
{
    const DecodedImage enemy = images.decode(imageEnemyTank, tankSize);
    std::vector<Color> palette = shatterPalette(enemy.image(), DecodedImage::solidAlpha);
    if (palette.empty())
        throw PreparedCampaignError::emptyPreviewEnemyPalette();
    return {enemy.texture(), std::move(palette)};
}

void prepareFlags(Assets& assets, const RequiredImages& images, const GameplayHUDConfiguration& hud)
{
    const DecodedImage atlas = images.decode(imageFlag, {WADFlagAtlas::atlasWidth, WADFlagAtlas::atlasHeight});
    const auto sprite = [&](auto index) {
        return atlas.region(WADFlagAtlas::atlasOffsetX(index), 0, WADFlagAtlas::spriteSize, WADFlagAtlas::spriteSize);
    };
    assets.flagTexture = sprite(WADFlagAtlas::Sprite::game);
    assets.keyHUDAlpha = hud.key.alpha;
    assets.flagHUDMissingTexture = sprite(hud.flagMissing.spriteIndex);
    assets.flagHUDMissingAlpha = hud.flagMissing.alpha;
    assets.flagHUDCollectedTexture = sprite(hud.flagCollected.spriteIndex);
    assets.flagHUDCollectedAlpha = hud.flagCollected.alpha;
}

/// The top row holds the ring and then the objective pips; the enemy pips lie below those.
void prepareHints(Assets& assets, const RequiredImages& images)
{
    const DecodedImage atlas =
        images.decode(imageRing, {(Assets::hintDirectionCount + 1) * hintCellSide, 2 * hintCellSide});
    const auto cell = [&](int column, int row) {
        return atlas.region(column * hintCellSide, row * hintCellSide, hintCellSide, hintCellSide);
    };
    assets.hintRingTexture = cell(0, 0);
    for (int column = 1; column <= Assets::hintDirectionCount; ++column) {
        assets.hintPipTextures.push_back(cell(column, 0));
        assets.hintEnemyPipTextures.push_back(cell(column, 1));
    }
}

void prepareExit(Assets& assets, const RequiredImages& images)
{
    const DecodedImage frames = images.decode(imageExit);
    const auto [width, height] = frames.dimensions();
    if (width % 2 != 0) {
        throw PreparedCampaignError::invalidFixedImageDimensions(
            info(imageExit).fileName(), "a nonempty horizontal pair of equal-width frames", frames.dimensions());
    }
    assets.exitTexture = frames.texture();
    assets.exitLockedTexture = frames.region(0, 0, width / 2, height);
    assets.exitUnlockedTexture = frames.region(width / 2, 0, width / 2, height);
}

TexturePtr prepareOutOfBounds(const RequiredImages& images)
{
    const DecodedImage pattern = images.decode(imageOutOfBounds);
    const auto [width, height] = pattern.dimensions();
    if (width != height || width % 3 != 0) {
        throw PreparedCampaignError::invalidFixedImageDimensions(info(imageOutOfBounds).fileName(),
                                                                 "a nonempty square with dimensions divisible by 3",
                                                                 pattern.dimensions());
    }
    return pattern.texture();
}

/// The bar's hollow frame, and the colour that filled it.
std::pair<TexturePtr, Color> makeBarTexture(const RequiredImages& images, WADRuntimeAsset asset)
{
    const DecodedImage bar = images.decode(asset, panelSize);
    const auto [x, y, width, height] = barInterior;
    const Pixel fill = bar.image().at(x, y);
    if (fill.alpha != 255 || bar.image().cropped(x, y, width, height) != Image(width, height, fill))
        throw PreparedCampaignError::invalidBarInterior(info(asset).fileName());

    Image hollow = bar.image();
    hollow.fill(x, y, width, height, {});
    const Rect frame = bar.region(barFrame.x, barFrame.y, barFrame.width, barFrame.height)->textureRect();
    return {Texture::make(std::move(hollow))->subTexture(frame), opaqueColor(fill)};
}

void prepareChronoFont(Assets& assets, const RequiredImages& images)
{
    const DecodedImage atlas = images.decode(imageChronoFont, {ChronoFont::imageWidth, ChronoFont::imageHeight});
    assets.chronoAtlasTexture = atlas.texture();
    for (const char glyph : ChronoFont::glyphs) {
        const ChronoGlyphCell cell = *ChronoFont::cell(glyph);
        assets.chronoGlyphTextures[glyph] = atlas.region(cell.pixelX, 0, cell.pixelWidth, ChronoFont::imageHeight);
    }
}

}  // namespace

const std::set<WADImagePath>& PreparedGameplayAssets::requiredImagePaths()
{
    static const std::set<WADImagePath> paths = [] {
        std::set<WADImagePath> paths;
        for (const WADRuntimeAssetInfo& asset : requiredImageAssets())
            paths.insert(asset.imagePath());
        return paths;
    }();
    return paths;
}

PreparedGameplayAssets::ImageData PreparedGameplayAssets::loadRequiredImageData(std::set<WADImagePath> paths,
                                                                                const VXMWAD& wad)
{
    paths.insert(requiredImagePaths().begin(), requiredImagePaths().end());
    ImageData images;
    for (const WADImagePath& path : paths) {
        const auto data = wad.imageData(path);
        if (!data)
            throw MapError::missingImage(path);
        images.emplace(path, *data);
    }
    RequiredImages(images).checkBudget();
    return images;
}

PreparedGameplayAssets::PreparedGameplayAssets(const ImageData& imageData, const GameplayConfiguration& gameplay)
{
    const RequiredImages images(imageData);
    prepareTank(*this, images);
    previewEnemy = preparePreviewEnemy(images);
    bulletTexture = images.decode(imageBullet).texture();
    prepareFlags(*this, images, gameplay.hud);
    prepareHints(*this, images);
    prepareExit(*this, images);
    outOfBoundsTexture = prepareOutOfBounds(images);
    messageBoxTexture = images.decodeMessageBox(gameplay.managerMessageBoxImagePath).texture();
    std::tie(energyBarTexture, energyBarFillColor) = makeBarTexture(images, imageBarEnergy);
    std::tie(healthBarTexture, healthBarFillColor) = makeBarTexture(images, imageBarHealth);
    std::tie(shieldBarTexture, shieldBarFillColor) = makeBarTexture(images, imageBarShield);
    shieldTexture = images.decode(imageShield, shieldSize).texture();
    clockTexture =
        images.decode(imageClock, panelSize).region(clockPanel.x, clockPanel.y, clockPanel.width, clockPanel.height);
    clockFaceTexture = images.decode(imageClockFace, clockFaceSize).texture();
    pauseTexture = images.decode(imagePause, pauseSize).texture();
    prepareChronoFont(*this, images);
}

}  // namespace vxm
