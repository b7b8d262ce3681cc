#include "Atlas.glsl"
#include "Noise.glsl"

// Brings a sprite down from the top of the view row by row, the lowest first, inside a column of light.
// Every row has landed and cooled before the progress reaches 0.95, where the plain sprite takes over.

const vec3 beamColor = vec3(0.55, 1.0, 0.85);
const float fallTime = 0.3;
const float firstLanding = 0.38;
const float lastLanding = 0.8;
const float settled = 0.93;

// The sprite as it will finally stand, at an offset from its centre.
vec4 finalSprite(vec2 offset)
{
    vec2 turned = vec2(dot(offset, a_beam_rotation), dot(offset, vec2(-a_beam_rotation.y, a_beam_rotation.x)));
    return atlasPicture(a_beam_texture_rect, turned / a_beam_sprite.zw + 0.5);
}

vec4 shade()
{
    float progress = a_beam_progress;
    vec2 offset = a_beam_canvas.xy + v_local * a_beam_canvas.zw - a_beam_destination;
    float rowHeight = a_beam_sprite.w / a_beam_sprite.y;
    float halfHeight = dot(abs(a_beam_rotation.yx), a_beam_sprite.zw) * 0.5;
    float rows = ceil(2.0 * halfHeight / rowHeight - 0.001);
    float top = a_beam_source.x - a_beam_destination.y;

    // Each row is a strip of the final sprite, lifted; at most one covers this spot.
    float shift = 0.0;
    float found = 0.0;
    float heat = 0.0;
    for (float row = 0.0; row < rows; ++row) {
        float landing = mix(firstLanding, lastLanding, row / max(rows - 1.0, 1.0));
        float fallen = clamp(1.0 - (landing - progress) / fallTime, 0.0, 1.0);
        float rest = (row + 0.5) * rowHeight - halfHeight;
        float start = top - noise(row, a_beam_seed) * a_beam_source.y;
        float lift = (start - rest) * (1.0 - fallen) * (1.0 - fallen);
        if (fallen > 0.0 && abs(offset.y - rest - lift) <= rowHeight * 0.5) {
            shift = lift;
            found = 1.0;
            heat = 1.0 - smoothstep(landing - 0.05, min(landing + 0.2, settled), progress);
        }
    }
    vec4 sprite = finalSprite(offset - vec2(0.0, shift)) * found;
    sprite.rgb = mix(sprite.rgb, beamColor * sprite.a, heat * 0.8);

    float column = floor(offset.x);
    float streak = fract(floor(offset.y) / 56.0 + progress * 5.0 + noise(column, a_beam_seed + 1.0));
    float middle = max(1.0 - abs(column + 0.5) / (a_beam_canvas.z * 0.5), 0.0);
    float power = smoothstep(0.0, 0.12, progress) * (1.0 - smoothstep(0.7, settled, progress));
    float light = power * middle * (0.14 + 0.3 * (1.0 - streak) * (1.0 - streak) * (1.0 - streak));
    light *= smoothstep(-halfHeight, 4.0 - halfHeight, offset.y);
    return sprite + vec4(beamColor, 0.4) * light * (1.0 - sprite.a);
}
