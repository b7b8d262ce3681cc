#include "Layers.glsl"

uniform vec2 offset; // keeps the samples on the same spots of the world while the camera moves
noperspective in vec2 uv;
out vec4 color;

const float threshold = 0.4;
const float ramp = 1.8;
const float hiddenTerrainShare = 0.08;

void main()
{
    float seen;
    float covered;
    vec3 picture = visibleColor(uv + offset, seen, covered);
    float brightness = max(picture.r, max(picture.g, picture.b));
    float share = clamp((brightness - threshold) * ramp, 0.0, 1.0) * mix(hiddenTerrainShare, 1.0, seen);
    vec3 light = picture * share;
#ifdef EMISSIVE
    light += texture(emissive, uv + offset).rgb;
#endif
    color = vec4(light, 1.0);
}
