#include "VXMMapCore/package/PackageWriter.h"

#include "Platform/base/Files.h"
#include "Platform/base/Log.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/package/PackageReader.h"

#include <unistd.h>

namespace vxm {

namespace fs = std::filesystem;

namespace {

constexpr Log saveLog("package");
constexpr std::string_view saveAction = "save";

/// Spells each directory on the way as the tree spells it, which a file's own path need not.
fs::path locate(const PackageTree& tree, const fs::path& root, std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return root / path;
    const std::string_view parent = path.substr(0, slash);
    const auto spelling = tree.directories.find(parent);
    return locate(tree, root, spelling == tree.directories.end() ? parent : *spelling) / path.substr(slash + 1);
}

/// One save: builds the new package beside the destination, then puts it in the old one's place.
class PackageSave {
public:
    PackageSave(const fs::path& destination, FileOperations& operations)
        : destination_(packageRootPath(fs::absolute(destination))),
          staging_(sibling(".{}.saving")),
          operations_(operations)
    {
    }

    void run(const PackageTree& tree)
    {
        const fs::file_status old = fs::symlink_status(destination_);
        if (fs::exists(old))
            checkReplaceable(old);

        std::optional<fs::path> displaced;
        try {
            stage(tree, old);
            if (fs::exists(old))
                displaced = replaceDestination();
            else
                operations_.rename(staging_, destination_);
        } catch (...) {
            discard(staging_);
            throw;
        }

        // The old package goes only once the new one is sure to outlast a power cut.
        operations_.syncDirectory(destination_.parent_path());
        if (displaced)
            discard(*displaced);
    }

private:
    fs::path sibling(fmt::format_string<Uuid> name) const
    {
        return destination_.parent_path() / fmt::format(name, Uuid::random());
    }

    void checkReplaceable(const fs::file_status& old) const
    {
        const bool isPackageOrEmpty =
            fs::is_directory(old) &&
            (fs::is_regular_file(fs::symlink_status(destination_ / PackageTree::manifestFileName)) ||
             fs::is_empty(destination_));
        if (!isPackageOrEmpty)
            throw FileError(saveAction, destination_, "Something that is not a WAD package is already there");
        // The swap needs only the parent's permission, and would get around a package made read-only.
        if (::access(destination_.c_str(), W_OK) != 0)
            throw FileError(saveAction, destination_, errno);
    }

    void stage(const PackageTree& tree, const fs::file_status& old)
    {
        operations_.createDirectory(staging_);
        if (fs::exists(old)) {
            // A private package stays private. Some file systems have no permissions to set.
            std::error_code ignored;
            fs::permissions(staging_, old.permissions() | fs::perms::owner_all, ignored);
        }
        // A directory sorts before everything in it.
        for (const std::string& path : tree.directories)
            operations_.createDirectory(locate(tree, staging_, path));
        for (const auto& [path, bytes] : tree.files)
            operations_.createFile(locate(tree, staging_, path), bytes.view());
        for (const std::string& path : tree.directories)
            operations_.syncDirectory(locate(tree, staging_, path));
        operations_.syncDirectory(staging_);
    }

    /// Returns where the old package now is.
    fs::path replaceDestination()
    {
        if (operations_.exchange(staging_, destination_))
            return staging_;

        fs::path previous = sibling("Previous {}.vxmwad");
        operations_.rename(destination_, previous);
        try {
            operations_.rename(staging_, destination_);
        } catch (const std::system_error& failure) {
            restore(previous, failure);
            throw;
        }
        return previous;
    }

    void restore(const fs::path& previous, const std::system_error& failure)
    {
        try {
            operations_.rename(previous, destination_);
        } catch (const std::system_error&) {
            throw FileError(
                saveAction, destination_,
                fmt::format("{}. The earlier version is at {}", failure.code().message(), previous.string()));
        }
    }

    /// A leftover wastes space but does not change how the save went.
    void discard(const fs::path& path)
    {
        try {
            operations_.removeTree(path);
        } catch (const std::system_error& failure) {
            saveLog.warning("Could not remove {}: {}", path.string(), failure.code().message());
        }
    }

    fs::path destination_;
    fs::path staging_;
    FileOperations& operations_;
};

}  // namespace

void writePackageTree(const PackageTree& tree, const fs::path& destination, FileOperations& operations)
{
    try {
        PackageSave(destination, operations).run(tree);
    } catch (const std::system_error& failure) {
        throw FileError(saveAction, destination, failure.code().message());
    }
}

}  // namespace vxm
