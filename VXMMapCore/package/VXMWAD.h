#pragma once

#include "Platform/base/Shared.h"
#include "VXMMapCore/model/VXMMap.h"
#include "VXMMapCore/package/MapImageSource.h"
#include "VXMMapCore/package/PackageTree.h"

#include <filesystem>

namespace vxm {

/// A campaign package in memory, as a value that is copied in constant time and always obeys the path rules.
///
/// A change returns a new package, or throws `MapError`. No change rewrites the campaign's references to files.
class VXMWAD final : public MapImageSource {
public:
    static constexpr std::string_view manifestFileName = PackageTree::manifestFileName;
    static constexpr std::string_view imagesDirectoryName = WADImagePath::directoryName;

    /// The campaign takes the place of any manifest among the files.
    explicit VXMWAD(VXMMap campaign, PackageFiles files = {});

    /// Reads a package directory: its entries first, then their paths, then the manifest. Throws `MapError`.
    static VXMWAD read(const std::filesystem::path& directory);
    /// Decodes the manifest among the files. The directories that the files imply need not be listed.
    static VXMWAD fromTree(PackageTree tree);

    /// Saves atomically, as `writePackageTree` does. Throws `Error`.
    void write(const std::filesystem::path& directory) const;

    const VXMMap& campaign() const { return campaign_; }
    /// Every file but the manifest.
    const PackageFiles& assetFiles() const { return *assetFiles_; }
    const PackagePaths& directories() const { return *directories_; }
    /// The bytes that were read or, once the campaign has been replaced, its encoding, made anew on every call.
    Bytes manifestData() const;
    /// Everything, the manifest included.
    PackageTree tree() const;

    bool containsFile(std::string_view path) const;
    std::optional<Bytes> fileData(std::string_view path) const;
    std::optional<Bytes> imageData(const WADImagePath& path) const override;
    /// The PNG files directly inside "images", in ascending order.
    std::vector<WADImagePath> imagePaths() const;

    /// Also throws what encoding the campaign would, but at a cost that does not grow with its cells.
    [[nodiscard]] VXMWAD replacingCampaign(VXMMap campaign) const;
    /// Replaces the files that exist already.
    [[nodiscard]] VXMWAD addingFiles(const PackageFiles& files) const;
    /// Removes files; their directories stay.
    [[nodiscard]] VXMWAD removingEntries(const PackagePaths& paths) const;
    [[nodiscard]] VXMWAD movingEntry(std::string_view from, std::string_view to) const;

    /// Compares the campaigns, the directories and the bytes of all files, skipping whatever the two share.
    bool operator==(const VXMWAD& other) const;

private:
    VXMWAD() = default;

    /// Adds the directories that the files imply, checks the entries, and takes them.
    void adoptEntries(PackageFiles files, PackagePaths directories);
    VXMWAD withAssetFiles(PackageFiles files) const;

    VXMMap campaign_;
    Shared<PackageFiles> assetFiles_;
    Shared<PackagePaths> directories_;
    /// An encoding is never kept: every undo step that was once saved would hold a whole manifest.
    std::optional<Bytes> manifestAsRead_;
};

}  // namespace vxm
