#pragma once

#include <filesystem>
#include <string_view>

namespace vxm {

/// Every change that saving a package makes to the disk. Each throws `std::system_error` when the system refuses.
class FileOperations {
public:
    using Path = std::filesystem::path;

    virtual ~FileOperations() = default;

    virtual void createDirectory(const Path& path);
    /// The file must not exist. Its bytes are on the disk when this returns.
    virtual void createFile(const Path& path, std::string_view contents);
    /// Puts the directory's list of entries on the disk.
    virtual void syncDirectory(const Path& path);
    /// Swaps two entries in one step. False, with nothing changed, where the file system cannot.
    virtual bool exchange(const Path& first, const Path& second);
    virtual void rename(const Path& from, const Path& to);
    virtual void removeTree(const Path& path);
};

}  // namespace vxm
