#pragma once

#include "VXMMapCore/codec/ValueCodec.h"
#include "VXMMapCore/model/GameAudioConfiguration.h"
#include "VXMMapCore/model/GameplayConfiguration.h"
#include "VXMMapCore/model/KestrixConfiguration.h"
#include "VXMMapCore/model/MapSoundEffect.h"

namespace vxm {

// The sound cues and the campaign-wide configurations. These name no field: every failure is a `JsonError`.

MapSoundEffect decodeSoundEffect(JsonValue value);
GameplayConfiguration decodeGameplay(JsonValue value);
KestrixConfiguration decodeKestrix(JsonValue value);
GameAudioConfiguration decodeGameAudio(JsonValue value);

void encode(JsonWriter& writer, const MapSoundEffect& soundEffect);
void encode(JsonWriter& writer, const GameplayConfiguration& gameplay);
void encode(JsonWriter& writer, const KestrixConfiguration& kestrix);
void encode(JsonWriter& writer, const GameAudioConfiguration& gameAudio);

}  // namespace vxm
