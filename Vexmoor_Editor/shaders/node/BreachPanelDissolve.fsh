#include "Atlas.glsl"
#include "Noise.glsl"

// The panel burns away from the side that was hit, in chunks that glow and are knocked along before they go.

const float cellPixels = 16.0;
const float frameCount = 8.0;
const vec3 ember = vec3(1.0, 0.86, 0.55);

vec4 shade()
{
    vec2 pixel = floor(v_local * cellPixels);
    vec2 chunk = floor(pixel / 2.0);
    float reach = abs(a_breach_direction.x) + abs(a_breach_direction.y);
    float depth = dot((chunk + 0.5) / (cellPixels / 2.0) - 0.5, a_breach_direction) / reach + 0.5;
    float lifetime = 0.55 * depth + 0.45 * noise(chunk.x + chunk.y * 8.0, a_breach_seed);
    float remaining = lifetime - a_breach_frame / frameCount;

    float heat = clamp(1.0 - remaining * 4.0, 0.0, 1.0);
    vec2 knock = floor(a_breach_direction * heat * 2.0 + 0.5);
    vec4 panel = atlasPicture(a_breach_texture_rect, (pixel + 0.5 - knock) / cellPixels);
    panel.rgb = mix(panel.rgb, ember * panel.a, heat * 0.85);
    return panel * step(0.0, remaining);
}
