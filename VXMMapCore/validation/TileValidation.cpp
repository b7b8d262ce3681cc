#include "VXMMapCore/validation/DefinitionValidation.h"
#include "VXMMapCore/validation/FieldCheck.h"
#include "VXMMapCore/validation/TileImageRules.h"

namespace vxm {

namespace {

/// The images that the wall definitions so far have taken, by kind of wall.
struct WallImages {
    std::unordered_set<WADImagePath> keyWalls;
    std::unordered_set<WADImagePath> touchWalls;
};

void validateSource(const MapTile& tile, MapImageDimensions image, WallImages& wallImages, const FieldCheck& check)
{
    const auto checkImage = [&](bool fits, std::string_view rule) {
        if (!fits) {
            check.fail("imagePath", fmt::format("{}; image '{}' is {}x{}.", rule, tile.imagePath.rawValue(),
                                                image.width, image.height));
        }
    };

    switch (tile.source.kind) {
    case MapTileSource::Kind::staticTile: check.sourceRectangle("tile", tile.source.x, tile.source.y, image); break;
    case MapTileSource::Kind::autotile:
        checkImage(isFixedAtlas(image), "Autotile images must be exactly 64x64 pixels");
        break;
    case MapTileSource::Kind::laser:
        check(tile.collidable, "collidable", "Laser blocks must be collidable.");
        check(!tile.blocksVision, "blocksVision", "Laser blocks must not block vision.");
        checkImage(isLaserStrip(image), "Laser images must be at least 64x16 pixels with 16-pixel-wide frames");
        break;
    case MapTileSource::Kind::keyWall:
        check(tile.collidable, "collidable", "Key walls must be collidable.");
        checkImage(isFixedAtlas(image), "Key-wall images must be exactly 64x64 pixels");
        check(wallImages.keyWalls.insert(tile.imagePath).second, "imagePath",
              "A key-wall image may belong to only one key-wall definition.");
        break;
    case MapTileSource::Kind::touchWall:
        check(tile.collidable, "collidable", "Touch walls must be collidable.");
        checkImage(isFixedAtlas(image), "Touch-wall images must be exactly 64x64 pixels");
        check(wallImages.touchWalls.insert(tile.imagePath).second, "imagePath",
              "A touch-wall image may belong to only one touch-wall definition.");
        break;
    }
}

}  // namespace

IdentifierSet validateTiles(const VXMMap& map, const MapImageDimensionTable& imageDimensions)
{
    IdentifierSet ids;
    WallImages wallImages;
    for (std::size_t index = 0; index < map.tiles.size(); ++index) {
        const MapTile& tile = map.tiles[index];
        if (!ids.insert(tile.id).second)
            throw MapError::duplicateTileID(tile.id.str());

        const FieldCheck check(MapError::invalidTileField,
                               tile.id.empty() ? fmt::format("tiles[{}]", index) : "tile " + tile.id.str());
        check.displayName(tile.displayName);
        check(tile.collidable || !tile.blocksVision, "blocksVision", "Vision-blocking tiles must be collidable.");
        validateSource(tile, validatedDimensions(imageDimensions, tile.imagePath, "tile"), wallImages, check);
    }
    return ids;
}

IdentifierSet validatePowerups(const VXMMap& map, const MapImageDimensionTable& imageDimensions)
{
    IdentifierSet ids;
    for (const MapPowerup& powerup : map.powerups) {
        if (!ids.insert(powerup.id).second)
            throw MapError::duplicatePowerupID(powerup.id.str());

        const FieldCheck check(MapError::invalidPowerupField, powerup.id.str());
        check.displayName(powerup.displayName);
        check.sourceRectangle("powerup", powerup.x, powerup.y,
                              validatedDimensions(imageDimensions, powerup.imagePath, "powerup"));
        check(powerup.effect.isUpgradeFragment() || powerup.effect.amount >= 1, "effect.amount",
              "Restoration amount must be 1 or greater.");
    }
    return ids;
}

}  // namespace vxm
