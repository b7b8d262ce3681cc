#include "Glitch.glsl"

uniform sampler2D source;
uniform vec4 sourceRect;
noperspective in vec2 uv;
out vec4 color;

void main()
{
    color = glitched(source, sourceRect.xy + uv * sourceRect.zw, uv.y, sourceRect.z / glitchSignal.x);
}
