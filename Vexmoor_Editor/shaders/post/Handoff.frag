#include "Noise.glsl"
#include "Tube.glsl"

// The tube stays powered while its source changes: the old picture tears and sinks into snow, the new one locks on.

uniform sampler2D source;
uniform vec4 sizes;   // the drawable in pixels, the view in points
uniform vec4 handoff; // 0 while losing and 1 while acquiring, progress, frame index
noperspective in vec2 uv;
out vec4 color;

void main()
{
    float lost = mix(handoff.y, 1.0 - handoff.y, handoff.x);
    float frame = handoff.z + handoff.x * 16.0;
    vec2 cell = floor(uv * sizes.zw / vec2(6.0, 3.0));

    float band = floor(uv.y * 14.0 + noise(frame, 1.0));
    float slip = signedNoise(band, frame) * 0.035 + signedNoise(cell.y, frame) * 0.006;
    float roll = handoff.x * lost * lost * lost * 0.06;
    vec3 picture = texture(source, uv + vec2(slip * lost * lost, roll)).rgb;
    picture = mix(picture, phosphor * luminance(picture), lost) * (1.0 - lost * lost);

    float snow = noise(cell.x + frame * 512.0, cell.y);
    float sweep = max(1.0 - abs(uv.y - mix(1.0 - handoff.y * 0.4, 0.6 - handoff.y * 0.6, handoff.x)) * 7.0, 0.0);
    vec3 empty = phosphor * (0.02 + snow * snow * (0.07 + 0.10 * sweep));
    float period = max(floor(sizes.y / 240.0 + 0.5), 2.0);
    color = vec4(picture + empty * lost * scanline(floor(gl_FragCoord.y), period, 0.3) * vignette(uv, 1.4), 1.0);
}
