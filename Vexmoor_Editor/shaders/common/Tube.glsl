// What makes a picture look as if it were shown on a cathode-ray tube.

const vec3 phosphor = vec3(0.45, 1.0, 0.55);

float luminance(vec3 color)
{
    return dot(color, vec3(0.30, 0.59, 0.11));
}

// The factor of the drawable's row `row`, a whole number. The period is a whole number of pixels, or the lines would
// beat against the screen's own rows. A pass whose depth is always 0 defines `WITHOUT_SCANLINES` and is spared the
// arithmetic, which then comes to 1.
float scanline(float row, float period, float depth)
{
#ifdef WITHOUT_SCANLINES
    return 1.0;
#endif
    float distanceFromBeam = fract(row / period + 0.0001) * 2.0 - 1.0;
    return 1.0 + depth * (0.4 - 1.5 * distanceFromBeam * distanceFromBeam);
}

float vignette(vec2 position, float intensity)
{
    vec2 centered = position - 0.5;
    float spread = dot(centered, centered);
    return max(1.0 - intensity * spread * (0.12 + 1.1 * spread), 0.0);
}
