#include "Layers.glsl"

// From "BloomPrepare.vert": the places are moved by `offset`, which keeps the samples on the same spots of the world while
// the camera moves, and with `HALVED` by half a pixel of the level to each side.
#ifdef HALVED
const int placeCount = 4;
#else
const int placeCount = 1;
#endif
noperspective in vec2 places[placeCount];
noperspective in vec2 terrainPlaces[placeCount];
out vec4 color;

const float threshold = 0.4;
const float ramp = 1.8;
const float hiddenTerrainShare = 0.08;

vec3 bright(vec2 position, vec2 terrainPosition)
{
    float seen;
    float covered;
    vec3 picture = visibleColor(position, terrainPosition, seen, covered);
    float brightness = max(picture.r, max(picture.g, picture.b));
    float share = clamp((brightness - threshold) * ramp, 0.0, 1.0) * mix(hiddenTerrainShare, 1.0, seen);
    vec3 light = picture * share;
#ifdef EMISSIVE
    light += texture(emissive, position).rgb;
#endif
    return light;
}

void main()
{
#ifdef HALVED
    // Drawn at half the level's size for the blur, which would first average each two by two of its pixels, each
    // as it would be stored at full size.
    vec3 light = min(bright(places[0], terrainPlaces[0]), 1.0) + min(bright(places[1], terrainPlaces[1]), 1.0) +
                 min(bright(places[2], terrainPlaces[2]), 1.0) + min(bright(places[3], terrainPlaces[3]), 1.0);
    color = vec4(light / 4.0, 1.0);
#else
    color = vec4(bright(places[0], terrainPlaces[0]), 1.0);
#endif
}
