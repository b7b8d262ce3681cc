#include "VXMMapCore/package/PackageReader.h"

#include "Platform/base/Files.h"
#include "VXMMapCore/model/MapError.h"

namespace vxm {

namespace fs = std::filesystem;

namespace {

constexpr const char* rootName = "<root>";

/// Walks a package directory depth first, in name order.
class TreeWalk {
public:
    explicit TreeWalk(fs::path root) : root_(std::move(root)) {}

    PackageTree read() &&
    {
        collectEntries("");
        if (twins_)
            throw MapError::caseCollidingPackagePaths(twins_->first, twins_->second);
        return std::move(tree_);
    }

private:
    void collectEntries(const std::string& directory)
    {
        std::string previous;
        for (const std::string& name : sortedNames(directory)) {
            validatePathComponent(name);
            const std::string path = directory.empty() ? name : fmt::format("{}/{}", directory, name);
            // The disk can hold two spellings of one path, but the tree would keep only one of them.
            if (!twins_ && text::equal(previous, path))
                twins_ = {previous, path};
            collectEntry(path);
            previous = path;
        }
    }

    void collectEntry(const std::string& path)
    {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(root_ / path, error);
        if (error)
            throw MapError::unreadablePackageFile(path);

        if (fs::is_regular_file(status)) {
            tree_.files.emplace(path, contents(path));
        } else if (fs::is_directory(status)) {
            tree_.directories.insert(path);
            collectEntries(path);
        } else {
            throw MapError::unsupportedPackageEntry(path);
        }
    }

    std::vector<std::string> sortedNames(const std::string& directory) const
    {
        std::vector<std::string> names;
        try {
            for (const fs::directory_entry& entry : fs::directory_iterator(root_ / directory))
                names.push_back(entry.path().filename());
        } catch (const fs::filesystem_error&) {
            throw MapError::unreadablePackageFile(directory.empty() ? rootName : directory);
        }
        std::ranges::sort(names, [](const std::string& a, const std::string& b) {
            const auto order = text::compare(a, b);
            return std::is_eq(order) ? a < b : std::is_lt(order);
        });
        return names;
    }

    Bytes contents(const std::string& path) const
    {
        try {
            return readFile(root_ / path, Links::refuse);
        } catch (const FileError&) {
            throw MapError::unreadablePackageFile(path);
        }
    }

    fs::path root_;
    PackageTree tree_;
    std::optional<std::pair<std::string, std::string>> twins_;
};

}  // namespace

fs::path packageRootPath(fs::path root)
{
    while (root.has_relative_path() && root.has_parent_path() && (!root.has_filename() || root.filename() == "."))
        root = root.parent_path();
    return root;
}

PackageTree readPackageTree(const fs::path& root)
{
    const fs::path directory = packageRootPath(root);
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(directory, ignored);
    if (fs::is_symlink(status))
        throw MapError::unsupportedPackageEntry(rootName);
    if (!fs::is_directory(status))
        throw MapError::invalidPackageRoot();
    return TreeWalk(directory).read();
}

}  // namespace vxm
