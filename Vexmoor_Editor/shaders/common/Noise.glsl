// A repeatable number from 0 to 1 for each pair of whole numbers. Integer arithmetic keeps it the same on every driver.
float noise(float a, float b)
{
    uint h = uint(int(a)) * 0x9E3779B1u ^ uint(int(b)) * 0x85EBCA77u;
    h = (h ^ (h >> 15)) * 0x2C1B3C6Du;
    h = (h ^ (h >> 12)) * 0x297A2D39u;
    return float((h ^ (h >> 15)) >> 8) / 16777216.0;
}

float signedNoise(float a, float b)
{
    return noise(a, b) * 2.0 - 1.0;
}
