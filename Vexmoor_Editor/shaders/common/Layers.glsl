uniform sampler2D terrain;
uniform sampler2D content;
uniform sampler2D emissive;
uniform sampler2D hardMask;

// The rule of the game: content counts only inside the mask. Every pass reads content through this function, and
// without filtering, so that nothing hidden can bleed into a colour or a glow. `terrainPosition` is where
// "LayerCoordinates.glsl" puts `position` in the terrain.
// `contentPosition` is where the content is read: `position`, or a place that holds what `position` does.
vec3 visibleColorAt(vec2 position, vec2 contentPosition, vec2 terrainPosition, out float seen, out float covered)
{
    seen = texture(hardMask, position).r;
    vec4 shown = texture(content, contentPosition) * seen;
    covered = shown.a;
    return texture(terrain, terrainPosition).rgb * (1.0 - shown.a) + shown.rgb;
}

vec3 visibleColor(vec2 position, vec2 terrainPosition, out float seen, out float covered)
{
    return visibleColorAt(position, position, terrainPosition, seen, covered);
}
