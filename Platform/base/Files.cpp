#include "Platform/base/Files.h"

#include "Platform/base/Utility.h"
#include "Platform/base/Uuid.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace vxm {

namespace fs = std::filesystem;

namespace {

/// Spare capacity after a file's bytes, so that parsers that read ahead need not copy them.
constexpr std::size_t readAheadPadding = 64;

FileDescriptor createAndWrite(const fs::path& path, std::string_view contents)
{
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file)
        throw FileError("write", path, errno);
    while (!contents.empty()) {
        const ssize_t written = ::write(file.get(), contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(written);
        else if (errno != EINTR)
            throw FileError("write", path, errno);
    }
    return file;
}

}  // namespace

FileError::FileError(std::string_view action, const fs::path& path, int code)
    : FileError(action, path, std::generic_category().message(code))
{
}

FileError::FileError(std::string_view action, const fs::path& path, std::string_view reason)
    : Error(fmt::format("Could not {} {}: {}.", action, path.string(), reason))
{
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

Bytes readFile(const fs::path& path, Links links)
{
    struct stat status {};
    if ((links == Links::follow ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status)) != 0)
        throw FileError("read", path, errno);
    if (!S_ISREG(status.st_mode))
        throw FileError("read", path, "It is not a regular file");

    // Should the path have become a pipe since, opening it must not block.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::refuse ? O_NOFOLLOW : 0);
    const FileDescriptor file(::open(path.c_str(), flags));
    if (!file)
        throw FileError("read", path, errno);

    // The bytes are read straight into the string's room, none of it cleared first; a file that has grown since
    // the size was taken fills the room and doubles it.
    std::string contents;
    std::size_t size = 0;
    bool ended = false;
    int failure = 0;
    // Throws nothing: the string's state is undefined after a throw from here.
    const auto readInto = [&](char* data, std::size_t room) noexcept {
        while (size < room && !ended && failure == 0) {
            const ssize_t count = ::read(file.get(), data + size, room - size);
            if (count == 0)
                ended = true;
            else if (count > 0)
                size += count;
            else if (errno != EINTR)
                failure = errno;
        }
        return size;
    };
    std::size_t room = status.st_size + readAheadPadding;
    do {
        try {
            contents.resize_and_overwrite(room, readInto);
        } catch (const std::exception&) {
            throw FileError("read", path, ENOMEM);
        }
        if (failure != 0)
            throw FileError("read", path, failure);
        room = size * 2;
    } while (!ended);
    return Bytes(std::move(contents));
}

void writeFile(const fs::path& path, std::string_view contents)
{
    createAndWrite(path, contents);
}

void writeFileAtomically(const fs::path& path, std::string_view contents)
{
    const fs::path partial = path.parent_path() / fmt::format(".{}.partial", Uuid::random());
    const ScopeExit removePartial([&] { ::unlink(partial.c_str()); });
    const FileDescriptor file = createAndWrite(partial, contents);
    if (::fsync(file.get()) != 0 || ::rename(partial.c_str(), path.c_str()) != 0)
        throw FileError("write", path, errno);
}

fs::path temporaryFolder()
{
    const char* configured = std::getenv("TMPDIR");
    return configured && *configured ? configured : "/tmp";
}

TemporaryDirectory::TemporaryDirectory(std::string_view prefix)
{
    const fs::path parent = temporaryFolder();
    std::string name = parent / fmt::format("{}XXXXXX", prefix);
    if (!::mkdtemp(name.data()))
        throw FileError("create a folder in", parent, errno);
    path_ = name;
}

TemporaryDirectory& TemporaryDirectory::operator=(TemporaryDirectory&& other) noexcept
{
    std::swap(path_, other.path_);
    return *this;
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    if (!path_.empty())
        fs::remove_all(path_, ignored);
}

}  // namespace vxm
