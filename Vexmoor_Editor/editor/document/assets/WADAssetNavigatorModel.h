#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"
#include "Vexmoor_Editor/editor/document/assets/WADAssetCategory.h"

namespace vxm {

enum class WADAssetFilter { all, used, unused, missing };

constexpr auto rawValues(WADAssetFilter)
{
    return rawValueList("all", "used", "unused", "missing");
}

std::string_view title(WADAssetFilter filter);
std::string_view systemImage(WADAssetFilter filter);

/// One managed file of the package.
struct WADAssetEntry {
    std::string path;
    WADAssetCategory category = WADAssetCategory::images;

    /// The path without its category's directory.
    std::string name;

    /// Zero for a file that the package lacks.
    Int byteCount = 0;

    /// Nothing for a path of no category.
    static std::optional<WADAssetEntry> make(std::string_view path, Int byteCount);

    bool operator==(const WADAssetEntry&) const = default;
};

/// One row of the asset list.
struct WADAssetNavigatorItem {
    WADAssetEntry asset;
    bool isPresent = false;

    /// How often definitions, levels, settings and the runtime name the path itself.
    Int directReferenceCount = 0;

    /// The direct references, and every placement of a definition that is drawn from the file.
    Int usageReferenceCount = 0;

    bool isRuntimeRequired = false;

    /// A blank search text matches all. A missing file is neither used nor unused.
    bool matches(std::string_view searchText, WADAssetFilter filter) const;

    bool operator==(const WADAssetNavigatorItem&) const = default;
};

namespace WADAssetNavigatorModel {

/// The managed files, and the runtime images, audio, message box and font that are missing, by path in natural order.
std::vector<WADAssetNavigatorItem> build(const VexmoorMapDocument& document);

}  // namespace WADAssetNavigatorModel

}  // namespace vxm
