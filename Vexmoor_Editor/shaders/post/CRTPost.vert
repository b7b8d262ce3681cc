// The row under the beam, worked out at the corners of the triangle rather than read from `gl_FragCoord` at every pixel.

uniform float rows; // of the surface, which the pass covers
noperspective out float beamRow;

void coordinates()
{
    beamRow = uv.y * rows;
}
