#include "VXMMapCore/package/FileOperations.h"

#include "Platform/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace vxm {

namespace {

void check(bool succeeded)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

bool isUnsupported(int code)
{
    return code == EINVAL || code == ENOSYS || code == EOPNOTSUPP;
}

void sync(const FileDescriptor& file)
{
    check(::fsync(file.get()) == 0 || isUnsupported(errno));
}

}  // namespace

void FileOperations::createDirectory(const Path& path)
{
    check(::mkdir(path.c_str(), 0777) == 0);
}

void FileOperations::createFile(const Path& path, std::string_view contents)
{
    const FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    check(static_cast<bool>(file));
    while (!contents.empty()) {
        const ssize_t written = ::write(file.get(), contents.data(), contents.size());
        check(written >= 0 || errno == EINTR);
        contents.remove_prefix(std::max<ssize_t>(written, 0));
    }
    sync(file);
}

void FileOperations::syncDirectory(const Path& path)
{
    const FileDescriptor directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    check(static_cast<bool>(directory));
    sync(directory);
}

bool FileOperations::exchange(const Path& first, const Path& second)
{
    if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    check(isUnsupported(errno));
    return false;
}

void FileOperations::rename(const Path& from, const Path& to)
{
    std::filesystem::rename(from, to);
}

void FileOperations::removeTree(const Path& path)
{
    std::filesystem::remove_all(path);
}

}  // namespace vxm
