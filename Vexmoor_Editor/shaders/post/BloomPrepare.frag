#include "Layers.glsl"

uniform vec2 offset; // keeps the samples on the same spots of the world while the camera moves
#ifdef HALVED
uniform vec2 halfPixel; // half a pixel of the level, in texture coordinates
#endif
noperspective in vec2 uv;
out vec4 color;

const float threshold = 0.4;
const float ramp = 1.8;
const float hiddenTerrainShare = 0.08;

vec3 bright(vec2 position)
{
    float seen;
    float covered;
    vec3 picture = visibleColor(position, seen, covered);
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
    vec3 light = min(bright(uv + offset - halfPixel), 1.0) +
                 min(bright(uv + offset + vec2(halfPixel.x, -halfPixel.y)), 1.0) +
                 min(bright(uv + offset + vec2(-halfPixel.x, halfPixel.y)), 1.0) +
                 min(bright(uv + offset + halfPixel), 1.0);
    color = vec4(light / 4.0, 1.0);
#else
    color = vec4(bright(uv + offset), 1.0);
#endif
}
