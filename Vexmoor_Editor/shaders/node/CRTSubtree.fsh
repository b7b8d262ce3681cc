#include "Noise.glsl"
#include "Tube.glsl"

// The tube's look for one panel. The transition is (mode, step, step count, seed): mode 0 is steady, 1 acquires the
// signal and 2 releases it.

vec4 shade()
{
    vec2 point = 1.0 / max(a_crt_frame.xy, vec2(1.0));
    float elapsed = (a_crt_transition.y + 0.5) / max(a_crt_transition.z, 1.0);
    float lost = a_crt_transition.x < 0.5 ? 0.0 : a_crt_transition.x < 1.5 ? 1.0 - elapsed : elapsed;
    float frame = a_crt_transition.y + a_crt_transition.w;

    // Without a signal the picture is squeezed into a bright line across the middle.
    float opening = max(1.0 - lost * lost * 1.15, 0.02);
    vec2 position = vec2(v_tex_coord.x, (v_tex_coord.y - 0.5) / opening + 0.5);
    position.x += signedNoise(floor(position.y / point.y / 3.0), frame) * 6.0 * lost * point.x;
    vec2 inside = step(0.0, position) * step(position, vec2(1.0));

    vec4 picture = texture(u_texture, position);
    vec3 halo = texture(u_texture, position + point * vec2(0.7, 0.4)).rgb
              + texture(u_texture, position - point * vec2(0.7, 0.4)).rgb;
    picture.rgb += halo * (a_crt_effect.x * 2.5) * (picture.a - picture.rgb);
    picture.rgb = mix(picture.rgb, phosphor * picture.a, lost * lost * 0.7);

    float pixelsPerPoint = point.y / max(abs(dFdy(v_tex_coord.y)), 1.0e-6);
    float period = max(floor(pixelsPerPoint + 0.5), 2.0);
    picture.rgb *= scanline(floor(gl_FragCoord.y), period, a_crt_effect.y) * vignette(v_tex_coord, a_crt_effect.z * 0.6);
    return picture * inside.x * inside.y;
}
