#pragma once

#include "VXMMapCore/codec/ValueCodec.h"
#include "VXMMapCore/model/MapLevel.h"

namespace vxm {

MapPlacement decodePlacement(JsonValue value, const FieldPath& path = {});
MapEntityPlacement decodeEntity(JsonValue value, const FieldPath& path = {});
MapLevel decodeLevel(JsonValue value, const FieldPath& path = {});

void encode(JsonWriter& writer, const MapPlacement& placement);
void encode(JsonWriter& writer, const MapEntityPlacement& entity);
void encode(JsonWriter& writer, const MapLevel& level);

}  // namespace vxm
