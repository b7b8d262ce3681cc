// The sprite's picture at unit coordinates within its rectangle of the atlas. Its neighbours there never show.
vec4 atlasPicture(vec4 rect, vec2 position)
{
    vec2 inside = step(0.0, position) * step(position, vec2(1.0));
    return texture(u_texture, rect.xy + clamp(position, 0.002, 0.998) * rect.zw) * inside.x * inside.y;
}
