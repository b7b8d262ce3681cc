#include "LayerCoordinates.glsl"

// Where the composite reads its textures and where its pixel lies under the tube, worked out at the corners of the
// triangle rather than at every pixel.

uniform vec4 sourceRect;  // what the viewport shows of the layers
uniform vec4 grainRect;   // the viewport in tiles of the film grain: its place, then its size
uniform vec4 visibleRect; // what the viewport shows, in units of the visible area
uniform vec2 blockScale;  // where "contentBlocks" is read for a place in the layers
noperspective out vec2 position;
noperspective out vec2 blockPosition;
noperspective out vec2 terrainPosition;
noperspective out vec2 grainPosition;
noperspective out vec2 vignettePosition;
#ifndef WITHOUT_SCANLINES
uniform vec2 beamRows; // the drawable's row under the viewport's lowest, and the viewport's height, in pixels
noperspective out float beamRow;
#endif

void coordinates()
{
    position = sourceRect.xy + uv * sourceRect.zw;
    terrainPosition = terrainAt(position);
    blockPosition = position * blockScale;
    grainPosition = grainRect.xy + uv * grainRect.zw;
    vignettePosition = visibleRect.xy + uv * visibleRect.zw;
#ifndef WITHOUT_SCANLINES
    beamRow = beamRows.x + uv.y * beamRows.y;
#endif
}
