#pragma once

#include "VXMMapCore/codec/ValueCodec.h"
#include "VXMMapCore/model/MapTile.h"

namespace vxm {

MapTile decodeTile(JsonValue value, const FieldPath& path = {});

/// Throws `MapError` when the tile's flags break the rules of its kind, which decoding would refuse.
void checkKindRules(const MapTile& tile);
void encode(JsonWriter& writer, const MapTile& tile);

}  // namespace vxm
