#pragma once

#include "Platform/base/RawValue.h"
#include "VXMMapCore/model/WADAssetPath.h"

#include <optional>
#include <span>
#include <string_view>

namespace vxm {

/// The images that the game draws from every package, whatever the campaign defines.
enum class WADRuntimeAsset {
    imageBarEnergy,
    imageBarHealth,
    imageBarShield,
    imageBullet,
    imageChronoFont,
    imageClock,
    imageClockFace,
    imageKestrix,
    imageEnemyTank,
    imageExit,
    imageFlag,
    imageOutOfBounds,
    imagePause,
    imageRing,
    imageShield,
};

/// The fixed place of a runtime asset, and how the editor describes it.
struct WADRuntimeAssetInfo {
    WADRuntimeAsset asset;
    std::string_view path;
    std::string_view displayName;
    std::string_view summary;

    std::string_view fileName() const { return path.substr(path.rfind('/') + 1); }
    WADImagePath imagePath() const;
};

const WADRuntimeAssetInfo& info(WADRuntimeAsset asset);

/// Every runtime asset, in the order of the enumeration. All are images: no music or sound effect is built in.
std::span<const WADRuntimeAssetInfo> requiredImageAssets();

/// The asset at exactly this path.
std::optional<WADRuntimeAsset> runtimeAssetWithRawValue(std::string_view path);
/// The asset at this path, regardless of case.
std::optional<WADRuntimeAsset> runtimeAssetAtPath(std::string_view path);

/// The kinds of media that a package holds.
enum class WADAssetKind { image, music, soundEffect };

constexpr auto rawValues(WADAssetKind)
{
    return rawValueList("image", "music", "soundEffect");
}

std::string_view directoryName(WADAssetKind kind);

}  // namespace vxm
