// Where the presentation reads its textures, worked out at the corners of the triangle rather than at every pixel.
// The glitch moves its reads from `position` by an amount of the row.

uniform vec4 sourceRect;
uniform vec2 beamRows; // the drawable's row under the viewport's lowest, and the viewport's height, in pixels
noperspective out vec2 position;
#ifdef GLITCH
uniform float glitchRowHeight; // of one row in its texture coordinates
noperspective out vec2 rowPosition;
#else
noperspective out float beamRow;
#endif

void coordinates()
{
    position = sourceRect.xy + uv * sourceRect.zw;
#ifdef GLITCH
    rowPosition = vec2(0.5, (beamRows.x + uv.y * beamRows.y) * glitchRowHeight);
#else
    beamRow = beamRows.x + uv.y * beamRows.y;
#endif
}
