#pragma once

#include "VXMMapCore/package/VXMWAD.h"
#include "Vexmoor_Editor/resources/WADResourceStoreError.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace vxm {

struct ApplicationBundle;

/// A loaded package paired with its directory on disk. Copies are cheap and share any temporary copy of the package.
/// Failures are `WADResourceStoreError`, or the package reader's `MapError`.
class WADResourceStore {
public:
    /// The name that a package in memory goes by.
    static constexpr std::string_view materializedPackageName = "Campaign.vxmwad";

    /// Opens the game's own campaign.
    explicit WADResourceStore(const ApplicationBundle& bundle);

    /// Opens a package directory.
    explicit WADResourceStore(const std::filesystem::path& packageURL);

    /// Writes the package to a private temporary directory, which goes with the last copy of the store or at exit.
    static WADResourceStore materializing(VXMWAD wad);
    /// Removes the temporary copies in `folder` whose process is gone, as after a crash, and nothing else: each
    /// copy holds a lock on a file of its own for as long as it lives. Gives how many it removed; never fails.
    static std::size_t removeAbandonedCopies(const std::filesystem::path& folder);

    const VXMWAD& wad() const { return wad_; }
    const std::filesystem::path& rootURL() const { return rootURL_; }

    /// A file's bytes as they were loaded, without a look at the disk.
    Bytes loadedResource(std::string_view path) const;

    /// Where a file lies, once it is proven to be reached through no link and to hold the loaded bytes.
    std::filesystem::path verifiedResourceURL(std::string_view path) const;

    /// The components of a canonical relative path, as views into it.
    static std::vector<std::string_view> validateRelativePath(std::string_view path);
    static void validateConfiguredFileName(std::string_view name);

private:
    class Backing;

    WADResourceStore(VXMWAD wad, std::shared_ptr<const Backing> backing);

    std::filesystem::path rootURL_;
    VXMWAD wad_;
    /// Null unless the store owns its directory.
    std::shared_ptr<const Backing> backing_;
};

}  // namespace vxm
