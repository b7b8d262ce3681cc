#include "Tube.glsl"

// Gathers everything that varies slowly into one small texture: the glow in red, green and blue, and in alpha how
// well the spot is lit. The composite then needs one filtered sample where it would need four. What a frame lacks,
// the outer glow or a reveal, is left out rather than read as black.

uniform sampler2D softMask;
uniform sampler2D coreBloom;
uniform sampler2D wideBloom;
uniform sampler2D reveal;
// The centres of each picture's outermost texels, which keep a sample inside it. Its place in the texture that it may
// share with the others is in "GameplayLight.vert".
uniform vec4 softClamp;
uniform vec4 coreClamp;
uniform vec4 wideClamp;
noperspective in vec2 uv;
noperspective in vec2 softPosition;
noperspective in vec2 corePosition;
#ifdef WIDE_BLOOM
noperspective in vec2 widePosition;
#endif
out vec4 color;

const float coreGain = 0.7;
const float wideGain = 0.6;

vec4 inRegion(sampler2D picture, vec4 limits, vec2 position)
{
    return texture(picture, clamp(position, limits.xy, limits.zw));
}

void main()
{
    vec3 glow = inRegion(coreBloom, coreClamp, corePosition).rgb * coreGain;
#ifdef WIDE_BLOOM
    glow += inRegion(wideBloom, wideClamp, widePosition).rgb * wideGain;
#endif
#ifdef REVEAL
    glow += phosphor * texture(reveal, uv).g * 0.6;
#endif
    // The sight polygon ends at the face of a wall, where the soft mask is a half; the wall should still be lit.
    float lit = min(inRegion(softMask, softClamp, softPosition).r * 1.75, 1.0);
    color = vec4(glow, lit * (2.0 - lit));
}
