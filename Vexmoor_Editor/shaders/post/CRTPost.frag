#include "Tube.glsl"

uniform sampler2D source;
uniform sampler2D glow;
uniform vec4 effect; // glow intensity, scanline depth, vignette intensity, scanline period in pixels
uniform float enlargement; // pixels to a texel of the source, and at least 1
noperspective in vec2 uv;
noperspective in float beamRow; // from "CRTPost.vert": the surface's row, and half a pixel
out vec4 color;

const float glowGain = 13.0;
const float dimGain = 0.55;
const vec3 unlitGlass = vec3(0.014, 0.044, 0.024);

/// Enlarges into hard-edged blocks, but blends a pixel that straddles two, so that strokes keep an even weight.
/// A source at least as large as the surface is read where the pixel lies: with an enlargement of 1 the place below
/// comes to `uv` again, and a software rasterizer reads at an interpolated place in much less time.
vec3 enlarged()
{
#ifdef UNENLARGED
    return texture(source, uv).rgb;
#endif
    vec2 size = vec2(textureSize(source, 0));
    vec2 texel = uv * size;
    vec2 seam = floor(texel + 0.5);
    return texture(source, (seam + clamp((texel - seam) * enlargement, -0.5, 0.5)) / size).rgb;
}

void main()
{
    vec3 picture = enlarged();
    // Phosphor answers a weak beam more than in proportion, which keeps dim text readable under the vignette.
    picture *= 1.0 + dimGain * (1.0 - max(picture.r, max(picture.g, picture.b)));
    vec3 surround = texture(glow, uv).rgb;
    // The halo falls off again where the surround is bright, or it would wash out dark text on a lit button.
    vec3 halo = surround * (1.0 - 0.9 * surround.g) * (effect.x * glowGain) + unlitGlass;
    picture += halo * (1.0 - picture);
    color = vec4(picture * scanline(floor(beamRow), effect.w, effect.y) * vignette(uv, effect.z), 1.0);
}
