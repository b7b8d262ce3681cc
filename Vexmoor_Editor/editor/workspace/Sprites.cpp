#include "Vexmoor_Editor/editor/workspace/Sprites.h"

#include "VXMMapCore/geometry/MapKeyWallAtlas.h"
#include "Vexmoor_Editor/editor/widgets/core/Images.h"

namespace vxm {
namespace {

/// The piece of an autotile that has no neighbours.
constexpr MapAtlasOrigin autotileOrigin{0, 48};

}  // namespace

MapAtlasOrigin previewOrigin(const MapTileSource& source)
{
    if (source.isKeyOrTouchWall())
        return MapKeyWallAtlas::editorOrigin;
    return source.kind == MapTileSource::Kind::autotile ? autotileOrigin : MapAtlasOrigin{source.x, source.y};
}

QImage spriteImage(const VexmoorMapDocument& document, const WADImagePath& path, MapAtlasOrigin origin)
{
    return ui::toQImage(document.atlasCellImage(path, origin.x, origin.y));
}

QImage spriteImage(const VexmoorMapDocument& document, const MapTile& tile)
{
    return spriteImage(document, tile.imagePath, previewOrigin(tile.source));
}

QImage spriteImage(const VexmoorMapDocument& document, const MapMob& mob)
{
    return spriteImage(document, mob.imagePath, {mob.x, mob.y});
}

QImage spriteImage(const VexmoorMapDocument& document, const MapPowerup& powerup)
{
    return spriteImage(document, powerup.imagePath, {powerup.x, powerup.y});
}

QImage keySpriteImage(const VexmoorMapDocument& document, const MapTile& keyWall)
{
    return spriteImage(document, keyWall.imagePath, MapKeyWallAtlas::keyOrigin);
}

QImage wholeImage(const VexmoorMapDocument& document, const WADImagePath& path)
{
    return ui::toQImage(document.previewImage(path));
}

}  // namespace vxm
