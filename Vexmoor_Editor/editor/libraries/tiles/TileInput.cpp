#include "Vexmoor_Editor/editor/libraries/tiles/TileInput.h"

#include "VXMMapCore/validation/TileImageRules.h"
#include "Vexmoor_Editor/editor/document/DefinitionNames.h"
#include "Vexmoor_Editor/editor/document/edits/TileEdits.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TileTile.h"

namespace vxm {
namespace {

using Kind = TileInput::Kind;

InputProblem fixedAtlasProblem(std::string_view subject, MapImageDimensions image)
{
    if (isFixedAtlas(image))
        return std::nullopt;
    return fmt::format("{} images must be exactly {}×{} pixels; this image is {}×{}.", subject,
                       fixedAtlasDimensions.width, fixedAtlasDimensions.height, image.width, image.height);
}

InputProblem laserStripProblem(MapImageDimensions image)
{
    if (isLaserStrip(image))
        return std::nullopt;
    return fmt::format("Laser images must be at least 64×16 pixels with 16-pixel-wide frames; this image is {}×{}.",
                       image.width, image.height);
}

InputProblem sizeProblem(const TileInput& input, MapImageDimensions image)
{
    switch (input.kind) {
    case Kind::staticTile: return sourceProblem(image, {input.x, input.y});
    case Kind::autotile: return fixedAtlasProblem("Autotile", image);
    case Kind::laser: return laserStripProblem(image);
    case Kind::keyWall: return fixedAtlasProblem(input.id ? "Key-wall" : "Wall", image);
    case Kind::touchWall: return fixedAtlasProblem(input.id ? "Touch-wall" : "Wall", image);
    }
    fatal("Unknown kind of tile");
}

/// Among key walls, and among touch walls, an image belongs to one definition.
InputProblem sharedImageProblem(const TileInput& input, const VXMMap& map)
{
    const auto isRival = [&](const MapTile& tile) {
        return tile.id != input.id && tile.source.kind == input.kind && tile.imagePath == input.imagePath;
    };
    if (!input.source().isKeyOrTouchWall() || std::ranges::none_of(map.tiles, isRival))
        return std::nullopt;
    return input.id ? "Each key-wall image can belong to only one key-wall definition."
                    : "Each wall image can belong to only one definition of this type.";
}

Identifier append(const TileInput& input, VexmoorMapDocument& document)
{
    const WADImagePath& image = *input.imagePath;
    switch (input.kind) {
    case Kind::autotile:
        return edits::addAutotile(document, image, input.displayName, input.collidable, input.blocksVision);
    case Kind::laser: return edits::addLaser(document, image, input.displayName);
    case Kind::keyWall: return edits::addKeyWall(document, image, input.displayName, input.blocksVision);
    case Kind::touchWall: return edits::addTouchWall(document, image, input.displayName, input.blocksVision);
    case Kind::staticTile: break;
    }
    fatal("Static tiles are added in batches");
}

void replace(const TileInput& input, VexmoorMapDocument& document)
{
    const Identifier id = *input.id;
    const WADImagePath& image = *input.imagePath;
    const std::string& name = input.displayName;
    switch (input.kind) {
    case Kind::staticTile:
    case Kind::autotile:
        return edits::replaceTile(document, {id, name, image, input.source(), input.collidable, input.blocksVision});
    case Kind::laser: return edits::replaceLaser(document, id, image, name);
    case Kind::keyWall: return edits::replaceKeyWall(document, id, image, name, input.blocksVision);
    case Kind::touchWall: return edits::replaceTouchWall(document, id, image, name, input.blocksVision);
    }
}

}  // namespace

TileInput TileInput::forAdding(Kind kind, const VexmoorMapDocument& document,
                               const std::optional<WADImagePath>& preferredImagePath)
{
    require(kind != Kind::staticTile, "Static tiles are added in batches");
    if (kind == Kind::autotile) {
        return {.kind = kind,
                .imagePath = initialImagePath(document, preferredImagePath),
                .displayName = nextAutotileName(document.campaign())};
    }
    const bool isLaser = kind == Kind::laser;
    return {.kind = kind,
            .imagePath = initialImagePath(document, preferredImagePath, isLaser ? isLaserStrip : isFixedAtlas),
            .displayName = std::string(kindName(kind)),
            .collidable = true,
            .blocksVision = !isLaser};
}

TileInput TileInput::forEditing(const MapTile& tile)
{
    return {.kind = tile.source.kind,
            .id = tile.id,
            .imagePath = tile.imagePath,
            .displayName = tile.displayName,
            .x = tile.source.x,
            .y = tile.source.y,
            .collidable = tile.collidable,
            .blocksVision = tile.blocksVision};
}

MapTileSource TileInput::source() const
{
    return kind == Kind::staticTile ? MapTileSource::staticTile(x, y) : MapTileSource{kind};
}

std::string TileInput::confirmTitle() const
{
    return id ? "Save" : fmt::format("Add {}", kindName(kind));
}

InputProblem TileInput::validationError(const VexmoorMapDocument& document) const
{
    // A key wall is edited much as it is added; all other kinds are edited by one set of rules.
    const bool usesGeneralRules = id && kind != Kind::keyWall;
    if (InputProblem problem = imageProblem(document, imagePath))
        return usesGeneralRules || kind == Kind::autotile ? problem : InputProblem(selectImageMessage);

    const InputProblem name = displayNameProblem(displayName);
    const InputProblem size = sizeProblem(*this, *document.imageDimensions(*imagePath));
    if (usesGeneralRules)
        return firstProblem({name, size});
    return firstProblem({size, sharedImageProblem(*this, document.campaign()), name});
}

Identifier TileInput::store(VexmoorMapDocument& document) const
{
    require(imagePath.has_value(), "A tile is stored only once it has an image");
    if (!id)
        return append(*this, document);
    replace(*this, document);
    return *id;
}

}  // namespace vxm
