#include "VXMMapCore/package/WADRuntimeAsset.h"

#include "Platform/base/Text.h"
#include "Platform/base/Utility.h"

namespace vxm {

namespace {

using enum WADRuntimeAsset;

constexpr WADRuntimeAssetInfo assets[] = {
    {imageBarEnergy, "images/bar-energy.png", "Energy HUD Bar", "Displays the player's available weapon energy."},
    {imageBarHealth, "images/bar-health.png", "Health HUD Bar", "Displays the player's remaining health."},
    {imageBarShield, "images/bar-shield.png", "Shield HUD Bar", "Displays the player's remaining shield charge."},
    {imageBullet, "images/bullet.png", "Player Projectile", "Displays player projectiles and upgrade preview shots."},
    {imageChronoFont, "images/chrono-font.png", "Clock HUD Digits", "Provides the digit atlas for the gameplay clock."},
    {imageClock, "images/clock.png", "Clock HUD Panel",
     "Provides the stretchable panel background for the gameplay clock."},
    {imageClockFace, "images/clock-face.png", "Clock HUD Face", "Displays the clock face icon in the gameplay clock."},
    {imageKestrix, "images/kestrix.png", "Player Tank",
     "Displays the player tank and supplies its destruction fragments."},
    {imageEnemyTank, "images/enemy-tank.png", "Upgrade Preview Enemy",
     "Displays enemy targets and fragments in upgrade previews."},
    {imageExit, "images/exit.png", "Level Exit", "Displays the locked and unlocked level exit states."},
    {imageFlag, "images/flag.png", "Level Objective Flag",
     "Provides the world flag in sprite 0 and selectable missing and collected HUD sprites."},
    {imageOutOfBounds, "images/out-of-bounds.png", "Out-of-Bounds Field", "Tiles the area outside the playable level."},
    {imagePause, "images/pause.png", "Pause Control", "Displays the gameplay pause button."},
    {imageRing, "images/ring.png", "Direction Hint Ring", "Displays objective and enemy direction hints."},
    {imageShield, "images/shield.png", "Player Shield", "Displays the player shield and shield upgrade preview."},
};

}  // namespace

WADImagePath WADRuntimeAssetInfo::imagePath() const
{
    return WADImagePath::fromLeafName(fileName());
}

const WADRuntimeAssetInfo& info(WADRuntimeAsset asset)
{
    return assets[std::to_underlying(asset)];
}

std::span<const WADRuntimeAssetInfo> requiredImageAssets()
{
    return assets;
}

std::optional<WADRuntimeAsset> runtimeAssetWithRawValue(std::string_view path)
{
    const auto* match = findFirst(assets, [&](const WADRuntimeAssetInfo& entry) { return entry.path == path; });
    return match ? std::optional(match->asset) : std::nullopt;
}

std::optional<WADRuntimeAsset> runtimeAssetAtPath(std::string_view path)
{
    // The built-in paths are their own folded forms.
    return runtimeAssetWithRawValue(text::folded(path));
}

std::string_view directoryName(WADAssetKind kind)
{
    switch (kind) {
    case WADAssetKind::image: return WADImagePath::directoryName;
    case WADAssetKind::music: return WADMusicPath::directoryName;
    case WADAssetKind::soundEffect: return WADSoundEffectPath::directoryName;
    }
    std::unreachable();
}

}  // namespace vxm
