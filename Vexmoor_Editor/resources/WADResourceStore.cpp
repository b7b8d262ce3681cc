#include "Vexmoor_Editor/resources/WADResourceStore.h"

#include "Platform/base/Files.h"
#include "Platform/base/Text.h"
#include "Platform/base/Uuid.h"
#include "Vexmoor_Editor/resources/ApplicationBundle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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
constexpr std::string_view copyPrefix = "Vexmoor-WAD-";
/// Beside the package in a temporary copy; locked by the process that made the copy, and then given its number.
constexpr std::string_view ownerFileName = ".owner";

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

/// Locks the owner file of a new copy for the life of the process's copy. The file is written only once locked, so
/// that an empty one means that its copy is still being made.
FileDescriptor claimCopy(const fs::path& root)
{
    const fs::path file = root / ownerFileName;
    FileDescriptor owner(::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    if (!owner)
        throw FileError("create", file, errno);
    if (::flock(owner.get(), LOCK_EX) != 0)
        throw FileError("lock", file, errno);
    const std::string process = std::to_string(::getpid());
    if (::write(owner.get(), process.data(), process.size()) != std::ssize(process))
        throw FileError("write", file, errno);
    return owner;
}

/// A directory of this user's that a copy made, whose owner file is no longer locked.
bool isAbandonedCopy(const fs::directory_entry& entry)
{
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(copyPrefix) || !Uuid::parse(std::string_view(name).substr(copyPrefix.size())))
        return false;
    struct stat directory {};
    if (::lstat(entry.path().c_str(), &directory) != 0 || !S_ISDIR(directory.st_mode) ||
        directory.st_uid != ::geteuid())
        return false;

    const fs::path file = entry.path() / ownerFileName;
    const FileDescriptor owner(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status {};
    if (!owner || ::fstat(owner.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        ::flock(owner.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    char first = 0;
    return ::read(owner.get(), &first, 1) == 1;
}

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
    Backing() : cleanupURL_(temporaryFolder() / fmt::format("{}{}", copyPrefix, Uuid::random())) {}
    Backing(const Backing&) = delete;
    Backing& operator=(const Backing&) = delete;
    ~Backing() { TemporaryRoots::shared().remove(cleanupURL_); }

    fs::path rootURL() const { return cleanupURL_ / materializedPackageName; }

    void write(const VXMWAD& wad)
    {
        if (::mkdir(cleanupURL_.c_str(), S_IRWXU) != 0)
            throw FileError("create", cleanupURL_, errno);
        TemporaryRoots::shared().add(cleanupURL_);
        owner_ = claimCopy(cleanupURL_);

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
    /// Closed after the directory has gone.
    FileDescriptor owner_;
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
    auto backing = std::make_shared<Backing>();
    try {
        backing->write(wad);
    } catch (const Error& error) {
        throw StoreError::materializationFailed(backing->rootURL(), error.what());
    }
    return {std::move(wad), std::move(backing)};
}

std::size_t WADResourceStore::removeAbandonedCopies(const fs::path& folder)
{
    std::vector<fs::path> abandoned;
    std::error_code failure;
    for (fs::directory_iterator entry(folder, failure), end; !failure && entry != end; entry.increment(failure)) {
        if (isAbandonedCopy(*entry))
            abandoned.push_back(entry->path());
    }
    for (const fs::path& root : abandoned) {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    return abandoned.size();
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
