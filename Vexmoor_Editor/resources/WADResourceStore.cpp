#include "Vexmoor_Editor/resources/WADResourceStore.h"

#include "Platform/base/Files.h"
#include "Platform/base/Text.h"
#include "Platform/base/Uuid.h"
#include "Vexmoor_Editor/resources/ApplicationBundle.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>

namespace vxm {

namespace fs = std::filesystem;

namespace {

using StoreError = WADResourceStoreError;

constexpr std::string_view packageExtension = ".vxmwad";

bool hasForbiddenCharacter(std::string_view text)
{
    return text.contains('\\') || text.contains('\0');
}

/// The temporary directories in use, so that those whose stores are never released still go at exit.
class TemporaryRoots {
public:
    static TemporaryRoots& shared()
    {
        // Never destroyed, because stores held by other statics may be released later.
        static TemporaryRoots* const roots = [] {
            std::atexit([] { shared().removeAll(); });
            return new TemporaryRoots;
        }();
        return *roots;
    }

    void add(const fs::path& root)
    {
        const std::scoped_lock lock(mutex_);
        roots_.insert(root);
    }

    void remove(const fs::path& root)
    {
        const std::scoped_lock lock(mutex_);
        if (roots_.erase(root) > 0)
            removeTree(root);
    }

private:
    static void removeTree(const fs::path& root)
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void removeAll()
    {
        const std::scoped_lock lock(mutex_);
        std::ranges::for_each(std::exchange(roots_, {}), removeTree);
    }

    std::mutex mutex_;
    std::set<fs::path> roots_;
};

fs::path configuredPackage(const ApplicationBundle& bundle)
{
    if (!bundle.wadFileName)
        throw StoreError::missingConfiguration("VXMWADFileName", bundle.path);
    WADResourceStore::validateConfiguredFileName(*bundle.wadFileName);
    if (!bundle.resourceDirectory)
        throw StoreError::missingBundleResourceDirectory(bundle.path);
    return *bundle.resourceDirectory / *bundle.wadFileName;
}

/// Absolute and without a trailing separator, which would make the system follow a link.
fs::path standardized(const fs::path& path)
{
    std::error_code failure;
    const fs::path absolute = fs::absolute(path, failure);
    const fs::path normal = (failure ? path : absolute).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

VXMWAD readPackage(const fs::path& root)
{
    std::error_code failure;
    const fs::file_status status = fs::symlink_status(root, failure);
    if (failure)
        throw StoreError::unreadablePackage(root, failure.message());
    if (!fs::is_directory(root, failure))
        throw StoreError::packageIsNotDirectory(root);
    if (fs::is_symlink(status))
        throw StoreError::symbolicLink(root);
    return VXMWAD::read(root);
}

}  // namespace

/// Owns a temporary copy of a package.
class WADResourceStore::Backing {
public:
    Backing() : cleanupURL_(temporaryFolder() / fmt::format("Vexmoor-WAD-{}", Uuid::random())) {}
    Backing(const Backing&) = delete;
    Backing& operator=(const Backing&) = delete;
    ~Backing() { TemporaryRoots::shared().remove(cleanupURL_); }

    fs::path rootURL() const { return cleanupURL_ / materializedPackageName; }

    void write(const VXMWAD& wad) const
    {
        if (::mkdir(cleanupURL_.c_str(), S_IRWXU) != 0)
            throw FileError("create", cleanupURL_, errno);
        TemporaryRoots::shared().add(cleanupURL_);

        const PackageTree tree = wad.tree();
        for (const auto& [path, bytes] : tree.files) {
            validateRelativePath(path);
            const fs::path url = rootURL() / path;
            std::error_code failure;
            fs::create_directories(url.parent_path(), failure);
            if (failure)
                throw FileError("create", url.parent_path(), failure.value());
            writeFile(url, bytes.view());
        }
    }

private:
    fs::path cleanupURL_;
};

WADResourceStore::WADResourceStore(const ApplicationBundle& bundle) : WADResourceStore(configuredPackage(bundle)) {}

WADResourceStore::WADResourceStore(const fs::path& packageURL)
    : rootURL_(standardized(packageURL)), wad_(readPackage(rootURL_))
{
}

WADResourceStore::WADResourceStore(VXMWAD wad, std::shared_ptr<const Backing> backing)
    : rootURL_(backing->rootURL()), wad_(std::move(wad)), backing_(std::move(backing))
{
}

WADResourceStore WADResourceStore::materializing(VXMWAD wad)
{
    auto backing = std::make_shared<const Backing>();
    try {
        backing->write(wad);
    } catch (const Error& error) {
        throw StoreError::materializationFailed(backing->rootURL(), error.what());
    }
    return {std::move(wad), std::move(backing)};
}

Bytes WADResourceStore::loadedResource(std::string_view path) const
{
    validateRelativePath(path);
    if (const auto bytes = wad_.fileData(path))
        return *bytes;
    throw StoreError::missingResource(path, rootURL_);
}

fs::path WADResourceStore::verifiedResourceURL(std::string_view path) const
{
    const Bytes loaded = loadedResource(path);

    fs::path url = rootURL_;
    fs::file_status status;
    // The manifest may compose a name differently from the file system, which compares bytes.
    const auto stored = wad_.assetFiles().find(path);
    const std::string_view spelling = stored != wad_.assetFiles().end() ? stored->first : path;
    for (const std::string_view component : validateRelativePath(spelling)) {
        url /= component;
        std::error_code failure;
        status = fs::symlink_status(url, failure);
        if (failure)
            throw StoreError::unreadableResource(path, rootURL_, failure.message());
        if (fs::is_symlink(status))
            throw StoreError::symbolicLink(url);
    }
    if (!fs::is_regular_file(status))
        throw StoreError::resourceIsNotFile(path, rootURL_);

    try {
        if (readFile(url, Links::refuse) == loaded)
            return url;
    } catch (const FileError& error) {
        throw StoreError::unreadableResource(path, rootURL_, error.what());
    }
    throw StoreError::resourceChanged(path, rootURL_);
}

std::vector<std::string_view> WADResourceStore::validateRelativePath(std::string_view path)
{
    const auto isName = [](std::string_view piece) { return !piece.empty() && piece != "." && piece != ".."; };
    std::vector<std::string_view> components = text::split(path, '/');
    if (path.empty() || hasForbiddenCharacter(path) || !std::ranges::all_of(components, isName))
        throw StoreError::invalidRelativePath(path);
    return components;
}

void WADResourceStore::validateConfiguredFileName(std::string_view name)
{
    if (name.contains('/') || hasForbiddenCharacter(name) || !name.ends_with(packageExtension) ||
        name == packageExtension)
        throw StoreError::invalidConfiguredFileName(name);
}

}  // namespace vxm
