#include "Tube.glsl"

// Gathers everything that varies slowly into one small texture: the glow in red, green and blue, and in alpha how
// well the spot is lit. The composite then needs one filtered sample where it would need four. What a frame lacks,
// the outer glow or a reveal, is left out rather than read as black.

uniform sampler2D softMask;
uniform sampler2D coreBloom;
uniform sampler2D wideBloom;
uniform sampler2D reveal;
uniform vec4 bloomOffsets; // core, wide
noperspective in vec2 uv;
out vec4 color;

const float coreGain = 0.7;
const float wideGain = 0.6;

void main()
{
    vec3 glow = texture(coreBloom, uv - bloomOffsets.xy).rgb * coreGain;
#ifdef WIDE_BLOOM
    glow += texture(wideBloom, uv - bloomOffsets.zw).rgb * wideGain;
#endif
#ifdef REVEAL
    glow += phosphor * texture(reveal, uv).g * 0.6;
#endif
    // The sight polygon ends at the face of a wall, where the soft mask is a half; the wall should still be lit.
    float lit = min(texture(softMask, uv).r * 1.75, 1.0);
    color = vec4(glow, lit * (2.0 - lit));
}
