#include "Glitch.glsl"
#include "Tube.glsl"

// Enlarges the graded picture to the drawable, with or without the hit glitch.

uniform sampler2D source;
uniform vec2 scanlines; // period in pixels, depth
// From "GameplayPresentation.vert".
noperspective in vec2 position;
#ifdef GLITCH
uniform sampler2D glitchRows; // `glitchRow` and `scanline` of each of the drawable's rows
noperspective in vec2 rowPosition;
#else
noperspective in float beamRow; // the drawable's row, and half a pixel
#endif
out vec4 color;

void main()
{
#ifdef GLITCH
    vec4 row = texture(glitchRows, rowPosition);
    color = vec4(glitchedRow(source, position, row.xyz).rgb * row.w, 1.0);
#else
    color = vec4(texture(source, position).rgb * scanline(floor(beamRow), scanlines.x, scanlines.y), 1.0);
#endif
}
