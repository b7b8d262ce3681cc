#include "Noise.glsl"

uniform vec4 glitchSignal; // width, height, frame index, intensity
uniform vec4 glitchShape;  // pixels per point, line jitter, colour split, height of a tear as a fraction
uniform vec2 glitchTears;  // displacement of a tear, number of tears

// The picture at `position`, corrupted. `height` runs from 0 to 1 up the signal and `pixel` is the width of one of its
// pixels in texture coordinates. No sample lies further to the side than the three amplitudes together.
vec4 glitched(sampler2D picture, vec2 position, float height, float pixel)
{
    float frame = glitchSignal.z;
    float intensity = glitchSignal.w;
    float line = floor(height * glitchSignal.y / glitchShape.x);

    float tear = 0.0;
    for (float i = 0.0; i < glitchTears.y; ++i) {
        float inside = step(abs(height - noise(frame, i)), glitchShape.w * 0.5);
        tear = mix(tear, signedNoise(frame, i + 64.0), inside);
    }

    float point = pixel * glitchShape.x * intensity;
    position.x += point * (signedNoise(line, frame) * glitchShape.y + tear * glitchTears.x);
    vec2 split = vec2(point * glitchShape.z, 0.0);
    vec4 color = texture(picture, position);
    color.r = texture(picture, position + split).r;
    color.b = texture(picture, position - split).b;
    color.rgb += intensity * abs(tear) * (color.rgb * 0.35 + 0.04);
    return color;
}
