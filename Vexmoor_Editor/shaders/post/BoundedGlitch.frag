#include "Glitch.glsl"

uniform sampler2D source;
uniform vec4 sourceRect;
noperspective in vec2 uv;
noperspective in vec2 position; // from "BoundedGlitch.vert"
out vec4 color;

void main()
{
    color = glitched(source, position, uv.y, sourceRect.z / glitchSignal.x);
}
