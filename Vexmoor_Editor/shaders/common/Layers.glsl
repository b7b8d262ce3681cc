uniform sampler2D terrain;
uniform sampler2D content;
uniform sampler2D emissive;
uniform sampler2D hardMask;
uniform sampler2D contentBlocks; // 1 in the blocks of the content that may hold something, 0 in the blank ones
uniform vec2 blockScale;         // where "contentBlocks" is read for a place in the layers
uniform vec2 blankPlace;         // a place in the content that holds nothing

// The rule of the game: content counts only inside the mask. Every pass reads content through these functions, and
// without filtering, so that nothing hidden can bleed into a colour or a glow. `terrainPosition` is where
// "LayerCoordinates.glsl" puts `position` in the terrain, and `blockPosition` where "contentBlocks" shows its block.
// In a blank block the content is read at the blank place, which holds what `position` would: most of a frame's
// content is blank, and reading one texel there spares the memory.
vec3 visibleColorIn(vec2 position, vec2 blockPosition, vec2 terrainPosition, out float seen, out float covered)
{
    seen = texture(hardMask, position).r;
    vec2 contentPosition = texture(contentBlocks, blockPosition).r > 0.5 ? position : blankPlace;
    vec4 shown = texture(content, contentPosition) * seen;
    covered = shown.a;
    return texture(terrain, terrainPosition).rgb * (1.0 - shown.a) + shown.rgb;
}

vec3 visibleColor(vec2 position, vec2 terrainPosition, out float seen, out float covered)
{
    return visibleColorIn(position, position * blockScale, terrainPosition, seen, covered);
}
