#include "Tube.glsl"

// Gathers everything that varies slowly into one small texture: the glow in red, green and blue, and in alpha how
// well the spot is lit. The composite then needs one filtered sample where it would need four. What a frame lacks,
// the outer glow or a reveal, is left out rather than read as black.

uniform sampler2D softMask;
uniform sampler2D coreBloom;
uniform sampler2D wideBloom;
uniform sampler2D reveal;
uniform vec4 bloomOffsets; // core, wide
// Where each picture lies in a texture that it may share with the others: its place and size, then the centres of its
// outermost texels, which keep a sample inside it.
uniform vec4 softRect;
uniform vec4 softClamp;
uniform vec4 coreRect;
uniform vec4 coreClamp;
uniform vec4 wideRect;
uniform vec4 wideClamp;
noperspective in vec2 uv;
out vec4 color;

const float coreGain = 0.7;
const float wideGain = 0.6;

vec4 inRegion(sampler2D picture, vec4 rect, vec4 limits, vec2 position)
{
    return texture(picture, clamp(rect.xy + position * rect.zw, limits.xy, limits.zw));
}

void main()
{
    vec3 glow = inRegion(coreBloom, coreRect, coreClamp, uv - bloomOffsets.xy).rgb * coreGain;
#ifdef WIDE_BLOOM
    glow += inRegion(wideBloom, wideRect, wideClamp, uv - bloomOffsets.zw).rgb * wideGain;
#endif
#ifdef REVEAL
    glow += phosphor * texture(reveal, uv).g * 0.6;
#endif
    // The sight polygon ends at the face of a wall, where the soft mask is a half; the wall should still be lit.
    float lit = min(inRegion(softMask, softRect, softClamp, uv).r * 1.75, 1.0);
    color = vec4(glow, lit * (2.0 - lit));
}
