#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"
#include "Vexmoor_Editor/editor/document/assets/WADAssetCategory.h"

#include <span>

namespace vxm {

/// One file on its way into the package.
struct WADAssetImport {
    WADAssetCategory category = WADAssetCategory::images;
    std::string fileName;
    Bytes data;

    bool operator==(const WADAssetImport&) const = default;
};

}  // namespace vxm

namespace vxm::edits {

/// All files or none. A file that is at the same path already is replaced.
void importWADAssets(VexmoorMapDocument& document, std::span<const WADAssetImport> imports);

/// Refused while the campaign or the game references the file.
void removeWADAsset(VexmoorMapDocument& document, std::string_view path);

/// Renames the file within its directory, rewrites every reference to it, and returns its path.
std::string renameWADAsset(VexmoorMapDocument& document, std::string_view path, std::string_view newFileName);

}  // namespace vxm::edits
