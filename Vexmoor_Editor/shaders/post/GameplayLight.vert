// Where the light reads each picture in the texture that it may share with others, worked out at the corners of the
// triangle rather than at every pixel.

uniform vec4 bloomOffsets; // core, wide
uniform vec4 softRect;
uniform vec4 coreRect;
uniform vec4 wideRect;
noperspective out vec2 softPosition;
noperspective out vec2 corePosition;
#ifdef WIDE_BLOOM
noperspective out vec2 widePosition;
#endif

void coordinates()
{
    softPosition = softRect.xy + uv * softRect.zw;
    corePosition = coreRect.xy + (uv - bloomOffsets.xy) * coreRect.zw;
#ifdef WIDE_BLOOM
    widePosition = wideRect.xy + (uv - bloomOffsets.zw) * wideRect.zw;
#endif
}
