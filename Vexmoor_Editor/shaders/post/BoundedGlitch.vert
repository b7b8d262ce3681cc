// Where the glitch's pixel lies in the picture, worked out at the corners of the triangle rather than at every pixel.
// The glitch moves its reads from there by an amount of the row.

uniform vec4 sourceRect;
noperspective out vec2 position;

void coordinates()
{
    position = sourceRect.xy + uv * sourceRect.zw;
}
