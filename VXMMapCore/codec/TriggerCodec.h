#pragma once

#include "VXMMapCore/codec/ValueCodec.h"
#include "VXMMapCore/model/MapTrigger.h"

namespace vxm {

MapTriggerSpawn decodeTriggerSpawn(JsonValue value, const FieldPath& path = {});
/// An action's own errors name its trigger; those of its spawns name their positions below `path`.
MapTriggerAction decodeTriggerAction(JsonValue value, const FieldPath& path = {}, const FieldPath& triggerPath = {});
MapTrigger decodeTrigger(JsonValue value, const FieldPath& path = {});

void encode(JsonWriter& writer, const MapTriggerSpawn& spawn);
void encode(JsonWriter& writer, const MapTriggerAction& action);
void encode(JsonWriter& writer, const MapTrigger& trigger);

}  // namespace vxm
