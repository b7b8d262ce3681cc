#include "VXMMapCore/codec/SettingsCodec.h"

namespace vxm {
namespace {

GameplayHUDItemConfiguration decodeHUDItem(JsonValue value)
{
    const JsonObject item = value.object();
    return {item.at("spriteIndex").integer(), item.at("alpha").number()};
}

GameplayHUDConfiguration decodeHUD(JsonValue value)
{
    const JsonObject hud = value.object();
    return {decodeHUDItem(hud.at("key")), decodeHUDItem(hud.at("flagMissing")), decodeHUDItem(hud.at("flagCollected"))};
}

GameMusicConfiguration decodeMusic(JsonValue value)
{
    const JsonObject music = value.object();
    if (!music.contains("asset") || !music.contains("mixLevel"))
        throw JsonError("Missing required music configuration field.");
    return {music.findNonNull("asset").transform(decodePath<WADMusicPath>), decodeMixLevel(music.at("mixLevel"))};
}

void encodeHUDItem(JsonWriter& writer, const GameplayHUDItemConfiguration& item)
{
    writer.object([&] {
        writer.key("alpha").number(item.alpha);
        writer.key("spriteIndex").integer(item.spriteIndex);
    });
}

void encodeMusic(JsonWriter& writer, const GameMusicConfiguration& music)
{
    writer.object([&] {
        encodeOrNull(writer.key("asset"), music.asset);
        writer.key("mixLevel").integer(music.mixLevel.rawValue());
    });
}

}  // namespace

MapSoundEffect decodeSoundEffect(JsonValue value)
{
    const JsonObject object = value.object();
    return {
        .id = object.at("id").string(),
        .displayName = std::string(object.at("displayName").string()),
        .asset = decodePath<WADSoundEffectPath>(object.at("asset")),
        .mixLevel = decodeMixLevel(object.at("mixLevel")),
    };
}

GameplayConfiguration decodeGameplay(JsonValue value)
{
    const JsonObject object = value.object();
    return {decodePath<WADImagePath>(object.at("managerMessageBoxImagePath")), decodeHUD(object.at("hud"))};
}

KestrixConfiguration decodeKestrix(JsonValue value)
{
    const JsonObject object = value.object();
    return {
        .healthCapacity = object.at("healthCapacity").integer(),
        .energyCapacity = object.at("energyCapacity").integer(),
        .forwardSpeed = object.at("forwardSpeed").number(),
        .reverseSpeed = object.at("reverseSpeed").number(),
        .turnSpeed = object.at("turnSpeed").number(),
        .throttleRampDuration = object.at("throttleRampDuration").number(),
        .fireInterval = object.at("fireInterval").number(),
        .projectileDamage = object.at("projectileDamage").integer(),
        .projectileSpeed = object.at("projectileSpeed").number(),
        .collisionRadius = object.at("collisionRadius").number(),
        .soundEffects = decodeSoundIDs<KestrixSoundRole, KestrixSoundEffectsConfiguration>(object.at("soundEffects")),
    };
}

GameAudioConfiguration decodeGameAudio(JsonValue value)
{
    const JsonObject object = value.object();
    return {
        .menu = decodeMusic(object.at("menu")),
        .drone = decodeMusic(object.at("drone")),
        .interface = decodeSoundIDs<GameInterfaceSoundRole, GameInterfaceSoundConfiguration>(object.at("interface")),
    };
}

void encode(JsonWriter& writer, const MapSoundEffect& soundEffect)
{
    writer.object([&] {
        encode(writer.key("asset"), soundEffect.asset);
        writer.key("displayName").string(soundEffect.displayName);
        encode(writer.key("id"), soundEffect.id);
        writer.key("mixLevel").integer(soundEffect.mixLevel.rawValue());
    });
}

void encode(JsonWriter& writer, const GameplayConfiguration& gameplay)
{
    writer.object([&] {
        writer.key("hud").object([&] {
            encodeHUDItem(writer.key("flagCollected"), gameplay.hud.flagCollected);
            encodeHUDItem(writer.key("flagMissing"), gameplay.hud.flagMissing);
            encodeHUDItem(writer.key("key"), gameplay.hud.key);
        });
        encode(writer.key("managerMessageBoxImagePath"), gameplay.managerMessageBoxImagePath);
    });
}

void encode(JsonWriter& writer, const KestrixConfiguration& kestrix)
{
    writer.object([&] {
        writer.key("healthCapacity").integer(kestrix.healthCapacity);
        writer.key("energyCapacity").integer(kestrix.energyCapacity);
        writer.key("forwardSpeed").number(kestrix.forwardSpeed);
        writer.key("reverseSpeed").number(kestrix.reverseSpeed);
        writer.key("turnSpeed").number(kestrix.turnSpeed);
        writer.key("throttleRampDuration").number(kestrix.throttleRampDuration);
        writer.key("fireInterval").number(kestrix.fireInterval);
        writer.key("projectileDamage").integer(kestrix.projectileDamage);
        writer.key("projectileSpeed").number(kestrix.projectileSpeed);
        writer.key("collisionRadius").number(kestrix.collisionRadius);
        encodeSoundIDs<KestrixSoundRole>(writer.key("soundEffects"), kestrix.soundEffects);
    });
}

void encode(JsonWriter& writer, const GameAudioConfiguration& gameAudio)
{
    writer.object([&] {
        encodeMusic(writer.key("drone"), gameAudio.drone);
        encodeSoundIDs<GameInterfaceSoundRole>(writer.key("interface"), gameAudio.interface);
        encodeMusic(writer.key("menu"), gameAudio.menu);
    });
}

}  // namespace vxm
