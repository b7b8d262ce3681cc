#pragma once

#include "VXMMapCore/geometry/MapAtlas.h"
#include "VXMMapCore/geometry/MapKeyWallTopology.h"

/// The layout of the image from which a key wall's or touch wall's sprites are cut.
namespace vxm::MapKeyWallAtlas {

inline constexpr Int cellSize = MapAtlas::spriteSize;
inline constexpr Int columns = 4;
inline constexpr Int rows = 4;
inline constexpr Int imageSize = columns * cellSize;
inline constexpr Int hudSpriteCount = columns * rows;

inline constexpr MapAtlasOrigin verticalTopOrigin{0, 0};
inline constexpr MapAtlasOrigin verticalMiddleOrigin{0, 16};
inline constexpr MapAtlasOrigin verticalBottomOrigin{0, 32};
/// The wall type's icon in the editor.
inline constexpr MapAtlasOrigin editorOrigin{0, 48};
inline constexpr MapAtlasOrigin horizontalLeftOrigin{16, 48};
inline constexpr MapAtlasOrigin horizontalMiddleOrigin{32, 48};
inline constexpr MapAtlasOrigin horizontalRightOrigin{48, 48};
/// Drawn at a run's midpoint.
inline constexpr MapAtlasOrigin motifOrigin{16, 0};
/// The pickup that opens walls of this type.
inline constexpr MapAtlasOrigin keyOrigin{32, 0};

/// The role must not be `singleton`.
MapAtlasOrigin spriteOrigin(MapKeyWallCellRole role, MapKeyWallOrientation orientation);

/// Counts the cells row by row; the index must be below `hudSpriteCount`.
MapAtlasOrigin hudSpriteOrigin(Int index);

}  // namespace vxm::MapKeyWallAtlas
