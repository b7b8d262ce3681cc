#include "Noise.glsl"

uniform vec4 glitchSignal; // width, height, frame index, intensity
uniform vec4 glitchShape;  // pixels per point, line jitter, colour split, height of a tear as a fraction
uniform vec2 glitchTears;  // displacement of a tear, number of tears (which the next two hold)
uniform vec3 glitchTearCentres; // as fractions of the height, out of reach for tears beyond their number
uniform vec3 glitchTearShifts;  // from -1 to 1

// What corrupts the row of the signal at `height`, which runs from 0 to 1 up the signal, when `pixel` is the width of
// one of its pixels in texture coordinates: how far the row shifts, how far its colours split, both in texture
// coordinates, and how much its tear brightens it.
vec3 glitchRow(float height, float pixel)
{
    float intensity = glitchSignal.w;
    float line = floor(height * glitchSignal.y / glitchShape.x);
    float reach = glitchShape.w * 0.5;
    float tear = 0.0;
    for (int i = 0; i < 3; ++i) {
        float inside = step(abs(height - glitchTearCentres[i]), reach);
        tear = mix(tear, glitchTearShifts[i], inside);
    }
    float point = pixel * glitchShape.x * intensity;
    return vec3(point * (signedNoise(line, glitchSignal.z) * glitchShape.y + tear * glitchTears.x), point * glitchShape.z,
                intensity * abs(tear));
}

// The picture at `position`, corrupted as `glitchRow` says for its row. No sample lies further to the side than the
// three amplitudes together.
vec4 glitchedRow(sampler2D picture, vec2 position, vec3 row)
{
    position.x += row.x;
    vec2 split = vec2(row.y, 0.0);
    vec4 color = texture(picture, position);
    color.r = texture(picture, position + split).r;
    color.b = texture(picture, position - split).b;
    color.rgb += row.z * (color.rgb * 0.35 + 0.04);
    return color;
}

vec4 glitched(sampler2D picture, vec2 position, float height, float pixel)
{
    return glitchedRow(picture, position, glitchRow(height, pixel));
}
