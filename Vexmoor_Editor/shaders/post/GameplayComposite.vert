#include "LayerCoordinates.glsl"

// Where the composite reads its textures, worked out at the corners of the triangle rather than at every pixel.

uniform vec4 sourceRect; // what the viewport shows of the layers
uniform vec4 grainRect;  // the viewport in tiles of the film grain: its place, then its size
#ifdef TUBE_MAP
uniform vec4 tubeRect; // the viewport in the tube map's texture coordinates
noperspective out vec2 tubePosition;
#endif
noperspective out vec2 position;
noperspective out vec2 terrainPosition;
noperspective out vec2 grainPosition;

void coordinates()
{
    position = sourceRect.xy + uv * sourceRect.zw;
    terrainPosition = terrainAt(position);
    grainPosition = grainRect.xy + uv * grainRect.zw;
#ifdef TUBE_MAP
    tubePosition = tubeRect.xy + uv * tubeRect.zw;
#endif
}
