#include "LayerCoordinates.glsl"

// Where the bright pass reads the layers, worked out at the corners of the triangle rather than at every pixel: one
// place, or with `HALVED` the four that it averages.

uniform vec2 offset;
#ifdef HALVED
uniform vec2 halfPixel;
const int placeCount = 4;
#else
const int placeCount = 1;
#endif
noperspective out vec2 places[placeCount];
noperspective out vec2 terrainPlaces[placeCount];

void coordinates()
{
#ifdef HALVED
    places[0] = uv + offset - halfPixel;
    places[1] = uv + offset + vec2(halfPixel.x, -halfPixel.y);
    places[2] = uv + offset + vec2(-halfPixel.x, halfPixel.y);
    places[3] = uv + offset + halfPixel;
#else
    places[0] = uv + offset;
#endif
    for (int i = 0; i < placeCount; ++i)
        terrainPlaces[i] = terrainAt(places[i]);
}
