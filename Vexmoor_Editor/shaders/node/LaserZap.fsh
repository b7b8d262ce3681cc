#include "Atlas.glsl"
#include "Noise.glsl"

// One cell of a laser beam, worked out on the cell's own grid of sixteen pixels a side.

const float cellPixels = 16.0;

vec4 shade()
{
    bool isVertical = a_laser_segment.z > 0.5;
    float mode = a_laser_presentation.x;
    float frame = a_laser_presentation.y;
    float zap = a_laser_presentation.z;
    float variation = a_laser_segment.w;

    vec2 pixel = floor(v_local * cellPixels);
    vec2 across = isVertical ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    // Segments count from the left, or from the top.
    float along = a_laser_segment.x * cellPixels + (isVertical ? cellPixels - 1.0 - pixel.y : pixel.x);
    float fromEnd = min(along, a_laser_segment.y * cellPixels - 1.0 - along) / (a_laser_segment.y * cellPixels * 0.5);
    float tick = floor(a_laser_time * 12.0);
    float crackle = noise(floor(along / 3.0), tick * 8.0 + variation);

    float kick = 0.0;
    float heat = 0.0;
    float presence = 1.0;
    if (mode < 0.5) {
        float ripple = fract(along / 48.0 - a_laser_time * 1.5 + variation / 8.0);
        heat = 0.30 * ripple * ripple * ripple + 0.06 * crackle;
        if (zap > 0.5) {
            float strength = zap == 2.0 ? 1.0 : 0.6;
            kick = floor((crackle * 2.0 - 1.0) * 2.2 * strength + 0.5);
            heat += 0.55 * strength;
        }
    } else if (mode < 1.5) {
        kick = floor((crackle * 2.0 - 1.0) * (1.5 + frame * 1.5) + 0.5);
        heat = 0.8 - 0.5 * frame;
        presence = step(0.3 + 0.4 * frame, noise(floor(along / 2.0), variation + frame * 8.0));
    } else if (mode < 2.5) {
        presence = 0.0;
    } else {
        // The beam grows from both endpoints along a dotted guide, which warns of its whole length.
        float reach = (frame + 1.0) / 6.0;
        float grown = step(fromEnd, reach);
        heat = grown * max(1.0 - (reach - fromEnd) * 5.0, 0.0) * 0.7;
        presence = mix(0.3 * step(mod(along + frame, 4.0), 1.5), 0.45 + 0.5 * reach, grown);
    }

    vec4 beam = atlasPicture(a_laser_texture_rect, (pixel + 0.5 - across * kick) / cellPixels);
    beam.rgb = mix(beam.rgb, vec3(beam.a), min(heat, 1.0));
    return beam * presence;
}
