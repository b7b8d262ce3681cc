#include "Layers.glsl"
#include "Tube.glsl"

// The line-of-sight composite, the colour grade, the glow and the film grain in one pass.

uniform sampler2D light;
uniform sampler2D grain;
uniform vec2 scanlines; // period in pixels, depth
// From "GameplayComposite.vert".
noperspective in vec2 position;
noperspective in vec2 blockPosition;
noperspective in vec2 terrainPosition;
noperspective in vec2 grainPosition;
noperspective in vec2 vignettePosition;
#ifndef WITHOUT_SCANLINES
noperspective in float beamRow; // the drawable's row, and half a pixel
#endif
out vec4 color;

const vec3 shadowTint = vec3(0.21, 0.30, 0.33);
const vec3 unlitGlass = vec3(0.008, 0.020, 0.016);
const float lift = 0.35;
const float saturation = 1.12;
const float vignetteIntensity = 0.8;
const float grainInShadow = 0.03;
const float grainInLight = 0.08;

float tubeFactor()
{
#ifdef WITHOUT_SCANLINES
    float row = 0.0;
#else
    float row = floor(beamRow);
#endif
    return scanline(row, scanlines.x, scanlines.y) * vignette(vignettePosition, vignetteIntensity);
}

void main()
{
    float seen;
    float covered;
    vec3 picture = visibleColorIn(position, blockPosition, terrainPosition, seen, covered);
    vec4 lighting = texture(light, position);

    // Whatever is in sight stays readable, even in a sliver too thin for the soft mask to light.
    float lit = max(lighting.a * 0.85 + seen * 0.15, covered * 0.85);
    float grey = luminance(picture);
    vec3 shadowed = mix(vec3(grey), picture, 0.3) * shadowTint;
    picture = mix(shadowed, mix(vec3(grey), picture, saturation) * (1.0 + lift * (1.0 - grey)), lit);
#ifdef EMISSIVE
    vec4 motif = texture(emissive, position);
    picture = max(picture, motif.rgb * mix(0.85, 0.5, lit));
#endif
    picture += (lighting.rgb + unlitGlass) * max(1.0 - picture * 0.75, 0.0);

    float speck = texture(grain, grainPosition).r - 0.5;
    picture += speck * (grainInShadow + grainInLight * grey * lit);
    color = vec4(picture * tubeFactor(), 1.0);
}
