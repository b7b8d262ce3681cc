#pragma once

#include "Platform/base/RawValue.h"
#include "Vexmoor_Editor/editor/document/assets/WADAssetTransfer.h"

namespace vxm {

/// The families of package files that the editor manages.
enum class WADAssetCategory { images, fonts, music, soundEffects };

constexpr auto rawValues(WADAssetCategory)
{
    return rawValueList("images", "fonts", "music", "soundEffects");
}

/// Where a category's files lie, what they hold and how the editor labels them.
struct WADAssetCategoryInfo {
    std::string_view directoryName;
    WADAssetTransfer::PayloadKind payloadKind;
    std::string_view title;
    std::string_view systemImage;

    /// Without the dot.
    std::string_view fileExtension() const { return WADAssetTransfer::fileExtension(payloadKind); }

    /// The name is not checked.
    std::string resourcePath(std::string_view fileName) const;

    /// Anything below the directory; of fonts, only the TrueType files directly inside it.
    bool contains(std::string_view resourcePath) const;
};

const WADAssetCategoryInfo& info(WADAssetCategory category);

std::optional<WADAssetCategory> categoryForResourcePath(std::string_view path);

}  // namespace vxm
