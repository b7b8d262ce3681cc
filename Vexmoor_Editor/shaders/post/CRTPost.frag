#include "Tube.glsl"

uniform sampler2D source;
uniform sampler2D glow;
uniform vec4 effect; // glow intensity, scanline depth, vignette intensity, scanline period in pixels
in vec2 uv;
out vec4 color;

const float glowGain = 13.0;
const vec3 unlitGlass = vec3(0.014, 0.044, 0.024);

void main()
{
    vec3 picture = texture(source, uv).rgb;
    vec3 surround = texture(glow, uv).rgb;
    // The halo falls off again where the surround is bright, or it would wash out dark text on a lit button.
    vec3 halo = surround * (1.0 - 0.9 * surround.g) * (effect.x * glowGain) + unlitGlass;
    picture += halo * (1.0 - picture);
    color = vec4(picture * scanline(effect.w, effect.y) * vignette(uv, effect.z), 1.0);
}
