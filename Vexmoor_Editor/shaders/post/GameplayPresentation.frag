#include "Glitch.glsl"
#include "Tube.glsl"

// Enlarges the graded picture to the drawable, with or without the hit glitch.

uniform sampler2D source;
uniform vec4 sourceRect;
uniform vec2 scanlines; // period in pixels, depth
noperspective in vec2 uv;
out vec4 color;

void main()
{
    vec2 position = sourceRect.xy + uv * sourceRect.zw;
#ifdef GLITCH
    vec3 picture = glitched(source, position, uv.y, sourceRect.z / glitchSignal.x).rgb;
#else
    vec3 picture = texture(source, position).rgb;
#endif
    color = vec4(picture * scanline(scanlines.x, scanlines.y), 1.0);
}
