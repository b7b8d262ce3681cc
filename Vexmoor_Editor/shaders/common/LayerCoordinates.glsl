uniform vec4 terrainMapping; // where the terrain lies: scale, then offset, from the others' unit coordinates

// Where the terrain is read for a place in the other layers.
vec2 terrainAt(vec2 position)
{
    return position * terrainMapping.xy + terrainMapping.zw;
}
