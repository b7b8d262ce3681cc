uniform sampler2D hardMask;
uniform sampler2D reveal;
noperspective in vec2 uv;
out vec4 color;

void main()
{
    color = vec4(texture(hardMask, uv).r * texture(reveal, uv).r);
}
