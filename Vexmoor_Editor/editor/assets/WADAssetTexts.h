#pragma once

#include "Vexmoor_Editor/editor/document/assets/MapAssetUsage.h"
#include "Vexmoor_Editor/editor/document/assets/WADAssetNavigatorModel.h"

// What the page of files says about an asset, in the words the designer reads.
namespace vxm {

/// In decimal units, as file browsers give sizes: "Zero bytes", "1 byte", "640 bytes", "12 KB", "1.5 MB".
std::string formattedByteCount(Int byteCount);

/// "PNG image · 12 KB", or "Missing required file".
std::string fileKindLine(const WADAssetNavigatorItem& item);

/// "Required by the game runtime", "Unused", or "Used in 3 places".
std::string usageSummary(const WADAssetNavigatorItem& item, std::size_t referenceCount);

/// The references of one file, as the info view groups them; each keeps the order of the list it came from.
struct WADAssetReferenceGroups {
    /// Of the runtime and of the campaign's settings, which lead nowhere.
    std::vector<WADAssetReference> runtime;
    /// Definitions.
    std::vector<WADAssetReference> library;
    /// Placements, spawns and floors.
    std::vector<WADAssetReference> levels;

    std::size_t count() const { return runtime.size() + library.size() + levels.size(); }
};

WADAssetReferenceGroups groupedReferences(std::vector<WADAssetReference> references);

/// What a row shows at its end.
struct WADAssetRowStatus {
    enum class Kind { missing, runtimeRequired, unused, uses };
    Kind kind;
    /// The number of uses, or "Unused"; empty for the symbols.
    std::string text;
    std::string help;
};

WADAssetRowStatus rowStatus(const WADAssetNavigatorItem& item);

/// The help of a section's header.
std::string_view dropHint(WADAssetCategory category);

/// "3 missing required files".
std::string missingFilesHelp(std::size_t missingCount);

}  // namespace vxm
