#pragma once

#include "VXMMapCore/codec/ValueCodec.h"
#include "VXMMapCore/model/MapMob.h"
#include "VXMMapCore/model/MapMobPersona.h"

namespace vxm {

MapMobPersonaConfiguration decodePersonaConfiguration(JsonValue value, const FieldPath& subject = {});
MapMobPersona decodePersona(JsonValue value, const FieldPath& path = {});
MapMobAIModifiers decodeAIModifiers(JsonValue value, const FieldPath& subject = {});
MapMobDefinitionConfiguration decodeMobDefinitionConfiguration(JsonValue value, const FieldPath& subject = {});
MapMob decodeMob(JsonValue value, const FieldPath& path = {});
/// The flat form of a resolved configuration, which a manifest does not store.
MapMobConfiguration decodeMobConfiguration(JsonValue value, const FieldPath& path = {});

void encode(JsonWriter& writer, const MapMobPersonaConfiguration& configuration);
void encode(JsonWriter& writer, const MapMobPersona& persona);
void encode(JsonWriter& writer, const MapMobAIModifiers& modifiers);
void encode(JsonWriter& writer, const MapMobDefinitionConfiguration& configuration);
void encode(JsonWriter& writer, const MapMob& mob);
void encode(JsonWriter& writer, const MapMobConfiguration& configuration);

}  // namespace vxm
