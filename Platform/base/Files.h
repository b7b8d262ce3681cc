#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/Error.h"

#include <filesystem>
#include <string_view>

namespace vxm {

/// A file operation that the system refused.
class FileError : public Error {
public:
    /// Reads "Could not <action> <path>: <reason>.".
    FileError(std::string_view action, const std::filesystem::path& path, int code);
    FileError(std::string_view action, const std::filesystem::path& path, std::string_view reason);
};

/// Owns an open file descriptor; a negative one means that opening failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

enum class Links { follow, refuse };

/// Reads a regular file, and refuses anything else without opening it. Throws `FileError`.
Bytes readFile(const std::filesystem::path& path, Links links = Links::follow);
/// Creates or truncates the file. Throws `FileError`.
void writeFile(const std::filesystem::path& path, std::string_view contents);
/// Leaves the old file or the new one, whole, whatever happens. Throws `FileError`.
void writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// Where temporary files go: `TMPDIR`, or else /tmp.
std::filesystem::path temporaryFolder();

/// A new directory that only this user can enter, removed with its contents when this object goes.
class TemporaryDirectory {
public:
    /// Throws `FileError`.
    explicit TemporaryDirectory(std::string_view prefix = "vexmoor-");
    TemporaryDirectory(TemporaryDirectory&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TemporaryDirectory& operator=(TemporaryDirectory&& other) noexcept;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace vxm
