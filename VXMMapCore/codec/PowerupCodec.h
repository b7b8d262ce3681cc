#pragma once

#include "VXMMapCore/codec/ValueCodec.h"
#include "VXMMapCore/model/MapPowerup.h"

namespace vxm {

MapPowerupEffect decodePowerupEffect(JsonValue value, const FieldPath& subject = {});
MapPowerup decodePowerup(JsonValue value, const FieldPath& path = {});

void encode(JsonWriter& writer, const MapPowerupEffect& effect);
void encode(JsonWriter& writer, const MapPowerup& powerup);

}  // namespace vxm
