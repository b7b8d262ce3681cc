uniform sampler2D terrain;
uniform sampler2D content;
uniform sampler2D emissive;
uniform sampler2D hardMask;
uniform vec4 terrainMapping; // where the terrain lies: scale, then offset, from the others' unit coordinates

// The rule of the game: content counts only inside the mask. Every pass reads content through this function, and
// without filtering, so that nothing hidden can bleed into a colour or a glow.
vec3 visibleColor(vec2 position, out float seen, out float covered)
{
    seen = texture(hardMask, position).r;
    vec4 shown = texture(content, position) * seen;
    covered = shown.a;
    return texture(terrain, position * terrainMapping.xy + terrainMapping.zw).rgb * (1.0 - shown.a) + shown.rgb;
}
