#include "Glitch.glsl"
#include "Tube.glsl"

// What "GameplayPresentation.frag" with the hit glitch needs of each row, worked out once a row: the glitch's row and
// the scanline. Drawn into one column under the presentation's rows, with its viewport, so that each row here sees
// what the same row of the presentation sees.

uniform vec4 sourceRect;
uniform vec2 scanlines; // period in pixels, depth
noperspective in vec2 uv;
out vec4 color;

void main()
{
    color = vec4(glitchRow(uv.y, sourceRect.z / glitchSignal.x), scanline(scanlines.x, scanlines.y));
}
