#include "Noise.glsl"

// Ends a preview's loop like a tape being rewound. At progress 0 the picture passes unchanged.

const vec3 phosphor = vec3(0.35, 1.0, 0.4);

vec4 shade()
{
    float progress = a_reset_progress;
    vec2 pixel = floor(v_tex_coord / a_source_texel_size);
    float frame = a_reset_frame + a_fixed_seed;

    float band = floor(pixel.y / 6.0);
    float slip = signedNoise(band, frame) * 14.0 * progress * progress + signedNoise(pixel.y, frame) * 2.0 * progress;
    vec4 picture = texture(u_texture, v_tex_coord + vec2(floor(slip + 0.5) * a_source_texel_size.x, 0.0));
    float brightness = max(picture.r, max(picture.g, picture.b));
    picture.rgb = mix(picture.rgb, phosphor * brightness, min(progress * 1.6, 1.0));
    picture *= step(progress * progress * 1.1, noise(pixel.y, a_fixed_seed));

    float snow = step(1.0 - 0.06 * progress, noise(floor(pixel.x / 3.0) + frame * 256.0, pixel.y)) * progress;
    float head = max(1.0 - abs(v_tex_coord.y - progress) * 30.0, 0.0) * min(progress * 8.0, 1.0);
    return picture + vec4(phosphor, 1.0) * (0.35 * snow + 0.22 * head) * (1.0 - picture.a);
}
