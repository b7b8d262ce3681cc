#include "Glitch.glsl"
#include "Tube.glsl"

// Enlarges the graded picture to the drawable, with or without the hit glitch.

uniform sampler2D source;
uniform vec4 sourceRect;
uniform vec2 scanlines; // period in pixels, depth
#ifdef GLITCH
uniform sampler2D glitchRows; // `glitchRow` and `scanline` of each of the drawable's rows
uniform float glitchRowHeight; // of one row in its texture coordinates
#endif
noperspective in vec2 uv;
out vec4 color;

void main()
{
    vec2 position = sourceRect.xy + uv * sourceRect.zw;
#ifdef GLITCH
    vec4 row = texture(glitchRows, vec2(0.5, gl_FragCoord.y * glitchRowHeight));
    color = vec4(glitchedRow(source, position, row.xyz).rgb * row.w, 1.0);
#else
    color = vec4(texture(source, position).rgb * scanline(scanlines.x, scanlines.y), 1.0);
#endif
}
