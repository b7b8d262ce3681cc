#include "Tube.glsl"

uniform sampler2D source;
uniform sampler2D glow;
uniform vec4 effect; // glow intensity, scanline depth, vignette intensity, scanline period in pixels
in vec2 uv;
out vec4 color;

const float glowGain = 9.0;
const vec3 unlitGlass = vec3(0.012, 0.034, 0.020);

void main()
{
    vec3 picture = texture(source, uv).rgb;
    vec3 halo = texture(glow, uv).rgb * (effect.x * glowGain) + unlitGlass;
    // Screen blending: dark text on a lit button is not washed out as a sum would do.
    picture += halo * (1.0 - picture);
    color = vec4(picture * scanline(effect.w, effect.y) * vignette(uv, effect.z), 1.0);
}
