#include "Platform/media/Png.h"
#include "Vexmoor_Editor/resources/CampaignSpriteCutter.h"
#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"
#include "Vexmoor_Editor/resources/WADRuntimeAssetValidator.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The x, y, width and height that a texture shows, in pixels from its image's top left.
std::array<long, 4> area(const TexturePtr& texture)
{
    const Rect unit = texture->textureRect();
    const int width = texture->image()->width();
    const int height = texture->image()->height();
    return {std::lround(unit.x * width), std::lround((1 - unit.y - unit.height) * height),
            std::lround(unit.width * width), std::lround(unit.height * height)};
}

Bytes withOnePixel(Image image, int x, int y, Pixel pixel)
{
    image.at(x, y) = pixel;
    return encodePng(image);
}

/// The start of a PNG that states this size, with nothing to decode behind it.
Bytes headerOnly(std::uint32_t width, std::uint32_t height)
{
    std::string header(solidPng(1, 1).view().substr(0, 16));
    for (const std::uint32_t side : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            header += static_cast<char>(side >> shift);
    }
    return Bytes(header + std::string(9, '\0'));
}

TEST(PreparedGameplayAssets, PlayAndTheCommitCheckRefuseTheSameImagesInTheSameWords)
{
    const Image bar(24, 24, {9, 9, 9, 255});
    struct Case {
        const char* name;
        Bytes data;
        const char* message;
    };
    const Case cases[] = {
        {"kestrix.png", solidPng(17, 16),
         "Required image 'kestrix.png' must be exactly 16x16 pixels; received 17x16 pixels."},
        {"kestrix.png", solidPng(16, 16, {}), "Required image 'kestrix.png' has no visible pixels."},
        {"kestrix.png", headerOnly(16, 16), "Required image 'images/kestrix.png' could not be fully decoded."},
        {"enemy-tank.png", solidPng(16, 16, {0, 0, 0, 199}), "has no opaque pixels for its shatter palette."},
        {"exit.png", solidPng(3, 1), "must be a nonempty horizontal pair of equal-width frames; received 3x1 pixels."},
        {"out-of-bounds.png", solidPng(10, 10), "must be a nonempty square with dimensions divisible by 3"},
        {"out-of-bounds.png", solidPng(9, 12), "must be a nonempty square with dimensions divisible by 3"},
        {"message-box.png", headerOnly(60'000, 60'000),
         "'message-box.png' must be exactly 24x24 pixels; received 60000x60000"},
        {"bar-health.png", withOnePixel(bar, 15, 15, {9, 9, 8, 255}),
         "'bar-health.png' must have a uniform opaque fill"},
        {"bar-shield.png", solidPng(24, 24, {9, 9, 9, 254}), "'bar-shield.png' must have a uniform opaque fill"},
        {"pause.png", Bytes("not a picture"), "images/pause.png"},
        {"bullet.png", headerOnly(8193, 1), "image width"},
        {"bullet.png", headerOnly(4096, 4096), "decoded image bytes"},
    };
    const VXMWAD wad = playablePackage();
    for (const Case& bad : cases) {
        const std::string path = fmt::format("images/{}", bad.name);
        const VXMWAD broken = wad.addingFiles({{path, bad.data}});
        EXPECT_THAT(errorText([&] { return prepared(broken); }), HasSubstr(bad.message));
        EXPECT_THAT(errorText([&] { WADRuntimeAssetValidator::validateRuntimeAssets(broken, {path}); }),
                    HasSubstr(bad.message));
        EXPECT_NO_THROW(WADRuntimeAssetValidator::validateRuntimeAssets(broken, {"images/wall.png"}));
    }
}

TEST(PreparedGameplayAssets, AMissingRuntimeImageBlocksOnlyPlayButAMissingBoxBlocksTheEdit)
{
    for (const auto& [path, blocksTheEdit] :
         {std::pair("images/pause.png", false), std::pair("images/message-box.png", true)}) {
        const VXMWAD wad = playablePackage().removingEntries({path});
        EXPECT_THAT(errorText([&] { return prepared(wad); }), HasSubstr(path));
        const std::string verdict = errorText([&] { WADRuntimeAssetValidator::validateRuntimeAssets(wad, {path}); });
        EXPECT_EQ(!verdict.empty(), blocksTheEdit);
    }
}

TEST(PreparedGameplayAssets, CutsTheFixedImages)
{
    const auto campaign = prepared(playablePackage().addingFiles({
        {"images/kestrix.png", withOnePixel(Image(16, 16), 2, 0, {1, 0, 0, 1})},
        {"images/bar-energy.png", withOnePixel(Image(24, 24, {255, 0, 51, 255}), 16, 16, {0, 9, 0, 9})},
        {"images/exit.png", solidPng(2, 1)},
    }));
    const PreparedGameplayAssets& assets = campaign->gameplayAssets;

    ASSERT_EQ(assets.tankPixels.size(), 1);
    EXPECT_EQ(std::pair(assets.tankPixels[0].column, assets.tankPixels[0].row), std::pair(2, 15));
    EXPECT_THAT(area(assets.tankPixels[0].texture), ElementsAre(2, 0, 1, 1));
    EXPECT_THAT(assets.tankShatterPalette, ElementsAre(Color{1 / 255.0, 0, 0}));

    EXPECT_EQ(assets.energyBarFillColor, (Color{1, 0, 0.2}));
    EXPECT_THAT(area(assets.energyBarTexture), ElementsAre(7, 7, 10, 11));
    const Image& frame = *assets.energyBarTexture->image();
    EXPECT_TRUE(frame.cropped(8, 8, 8, 8) == Image(8, 8));
    EXPECT_EQ(std::ranges::count(frame.pixels(), Pixel{}), 64);

    EXPECT_THAT(area(assets.flagHUDMissingTexture), ElementsAre(32, 0, 16, 16));
    EXPECT_THAT(area(assets.exitUnlockedTexture), ElementsAre(1, 0, 1, 1));
    EXPECT_THAT(area(assets.clockTexture), ElementsAre(5, 5, 14, 15));
    EXPECT_THAT(area(assets.chronoGlyphTextures.at('7')), ElementsAre(35, 0, 5, 7));
    EXPECT_THAT(area(assets.chronoGlyphTextures.at(':')), ElementsAre(55, 0, 1, 7));

    const PreparedUpgradePreviewAssets preview(assets, campaign->shaders.hitGlitch,
                                               campaign->shaders.upgradePreviewReset);
    EXPECT_THAT(area(preview.directionRingTexture), ElementsAre(0, 0, 32, 32));
    EXPECT_THAT(area(preview.objectiveDirectionTextures.front()), ElementsAre(32, 0, 32, 32));
    EXPECT_THAT(area(preview.enemyDirectionTextures.back()), ElementsAre(512, 32, 32, 32));
}

TEST(PreparedCampaign, CutsSpritesOnlyForWhatTheLevelsUse)
{
    VXMMap map = smallCampaign();
    map.gameplay.hud.key.spriteIndex = 6;
    map.tiles.edit()[1].source.x = 16;
    map.tiles.edit().push_back({"unused", "Unused", map.tiles[1].imagePath, {}});
    map.mobs.edit()[0].x = 70;
    MapLevel& level = map.levels.edit(0);
    level.placements = {{"wall", 5, 1},  {"decal", 5, 2}, {"laser", 5, 3},
                        {"laser", 7, 3}, {"gate", 1, 6},  {"gate", 2, 6}};
    level.entities = {MapEntityPlacement::key("door", {2, 2}), MapEntityPlacement::powerup("fragment", {3, 3})};
    level.triggers = {{Uuid::random(), {{4, 4}}, MapTriggerAction::enemySpawns({{"chaser", {9, 2}}})}};

    const auto campaign = prepared(map);
    const auto& tiles = campaign->tileAssets;
    EXPECT_FALSE(tiles.contains("unused"));
    EXPECT_THAT(area(std::get<PreparedStaticTileAssets>(tiles.at("decal")).texture), ElementsAre(16, 0, 16, 16));
    EXPECT_THAT(area(std::get<PreparedAutotileAssets>(tiles.at("wall"))[{10}]), ElementsAre(32, 48, 16, 16));
    EXPECT_THAT(area(std::get<PreparedLaserAssets>(tiles.at("laser")).vertical), ElementsAre(32, 0, 16, 16));
    EXPECT_THAT(area(std::get<PreparedKeyWallAssets>(tiles.at("door")).hudKey), ElementsAre(32, 16, 16, 16));
    EXPECT_THAT(area(std::get<PreparedKeyWallAssets>(tiles.at("gate")).motif), ElementsAre(0, 0, 16, 16));
    EXPECT_THAT(area(campaign->mobAssets.at("chaser").texture), ElementsAre(70, 0, 16, 16));
    EXPECT_THAT(area(campaign->powerupTextures.at("fragment")), ElementsAre(32, 0, 16, 16));
    EXPECT_EQ(campaign->mobAssets.size(), 1);
    EXPECT_EQ(campaign->powerupTextures.size(), 1);
    EXPECT_EQ(campaign->floorTextures.size(), 1);

    EXPECT_EQ(campaign->mobRuntimeConfigurations.at("turret").firingRange,
              16 * map.mob("turret")->configuration.firingRange);
    EXPECT_EQ(campaign->kestrix.forwardSpeed, 72);
    EXPECT_EQ(campaign->textureDimensions.at(map.gameplay.managerMessageBoxImagePath), (MapImageDimensions{24, 24}));
}

TEST(PreparedCampaign, DecodesACampaignImageOnlyWhenALevelUsesIt)
{
    VXMMap map = smallCampaign();
    const auto verdict = [&](const Bytes& mobImage) {
        return errorText([&] {
            return prepared(playablePackage(map).addingFiles({{"images/sprites.png", mobImage}}));
        });
    };
    EXPECT_EQ(verdict(headerOnly(48, 16)), "");

    map.levels.edit(0).entities = {MapEntityPlacement::mob("turret", {8, 2}, MapFacing::up)};
    EXPECT_EQ(verdict(headerOnly(48, 16)), "Required image 'images/sprites.png' could not be fully decoded.");
    EXPECT_EQ(verdict(withOnePixel(Image(48, 16), 15, 15, {0, 0, 0, 200})), "");
    EXPECT_EQ(verdict(withOnePixel(Image(48, 16, {0, 0, 0, 199}), 16, 0, {0, 0, 0, 255})),
              "Mob 'turret' has no opaque pixels in required image 'images/sprites.png' for its shatter palette.");
}

TEST(CampaignSpriteCutter, RefusesADefinitionWhoseImageItWasNotGiven)
{
    const VXMMap map = smallCampaign();
    const CampaignSpriteCutter cutter(CampaignPackageAdmission::admit(playablePackage(map)), {});
    EXPECT_EQ(errorText([&] { return cutter.floorTexture(map.tiles[0].imagePath); }),
              fmt::format("Required image '{}' was not prepared as a texture.", map.tiles[0].imagePath.rawValue()));
    EXPECT_EQ(errorText([&] { return cutter.tileAssets(map.tiles[0]); }),
              fmt::format("Required tile '{}' was not prepared.", map.tiles[0].id));
    EXPECT_EQ(errorText([&] { return cutter.mobAssets(map.mobs[0]); }),
              fmt::format("Required mob '{}' was not prepared.", map.mobs[0].id));
    EXPECT_EQ(errorText([&] { return cutter.powerupTexture(map.powerups[0]); }),
              fmt::format("Required powerup '{}' was not prepared.", map.powerups[0].id));
}

}  // namespace
}  // namespace vxm::test
