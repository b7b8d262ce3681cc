#include "Noise.glsl"

// Six frames: the sprite flashes white, its rows slip and its colours part, less on each frame.

// The rectangle is inset by half a texel, so that clamping to it keeps the atlas's other sprites out.
vec4 slipped(float fraction)
{
    vec2 position = v_tex_coord + vec2(fraction * a_texture_rect.z, 0.0);
    return texture(u_texture, clamp(position, a_texture_rect.xy, a_texture_rect.xy + a_texture_rect.zw));
}

vec4 shade()
{
    float strength = 1.0 - a_glitch_frame / 6.0;
    float band = floor(v_local.y * 8.0);
    float slip = step(0.45, noise(band, a_glitch_frame + 16.0)) * signedNoise(band, a_glitch_frame);
    slip = floor(slip * 3.0 * strength + 0.5) / 15.0;
    float split = step(0.4, strength) / 15.0;

    vec4 left = slipped(slip + split);
    vec4 middle = slipped(slip);
    vec4 right = slipped(slip - split);
    vec4 sprite = vec4(left.r, middle.g, right.b, max(middle.a, max(left.a, right.a) * 0.7));
    float flash = strength * (mod(a_glitch_frame, 2.0) < 0.5 ? 0.85 : 0.2);
    return vec4(mix(sprite.rgb, vec3(middle.a), flash * middle.a), sprite.a);
}
