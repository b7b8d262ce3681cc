// Red: how far the newly visible area has opened here (1 everywhere else). Green: the light on the advancing front.

uniform sampler2D previous;
uniform sampler2D revealed;
uniform vec2 size;   // of the masks, in the pixels that the other lengths use
uniform vec4 reveal; // progress, travel distance, feather, edge intensity
uniform int sourceCount;
uniform vec2 sources[MAXIMUM_SOURCES];
noperspective in vec2 uv;
out vec4 color;

// The opened cells are uncovered from the start, or the wall that dissolves on them would blink out for a frame.
const float cellRadius = 11.5;

void main()
{
    float nearest = 1.0e9;
    for (int i = 0; i < sourceCount; ++i) {
        vec2 offset = uv * size - sources[i];
        nearest = min(nearest, dot(offset, offset));
    }

    float feather = reveal.z;
    float front = mix(cellRadius, max(reveal.y, cellRadius), reveal.x) + feather;
    float opened = clamp((front - sqrt(nearest)) / feather, 0.0, 1.0);
    float fresh = texture(revealed, uv).r * (1.0 - texture(previous, uv).r);
    float crest = 4.0 * opened * (1.0 - opened);
    float edge = crest * crest * reveal.w * (1.0 - reveal.x * reveal.x);
    color = vec4(1.0 - fresh * (1.0 - opened), fresh * edge, 0.0, 1.0);
}
