#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/Error.h"

#include <filesystem>
#include <stop_token>

namespace vxm {

/// Work that was called off before it finished. Nobody is told of it.
class OperationCancelled : public Error {
public:
    OperationCancelled() : Error("The operation was canceled.") {}
};

/// A preparation failed, and so did removing what it had made.
class WADAssetPreviewFileError : public Error {
public:
    static WADAssetPreviewFileError preparationAndCleanup(std::string_view preparation, std::string_view cleanup);

private:
    using Error::Error;
};

/// A copy of one package file, alone in a folder of its own, for the preview to read. It is a plain value: whoever
/// holds it removes the folder.
struct WADAssetPreviewFile {
    static constexpr std::string_view directoryPrefix = "Vexmoor-WADPreview-";

    std::filesystem::path directory;
    std::filesystem::path file;

    /// Makes a new folder under `parent` that only this user can enter, and writes the bytes into it under `name`.
    /// All or nothing: on failure only a folder that this call made is removed. Throws `OperationCancelled` when
    /// `stop` is requested before the folder is made or after the write, `FileError`, or `WADAssetPreviewFileError`.
    /// Any thread may call it.
    static WADAssetPreviewFile prepare(const Bytes& data, std::string_view name, const std::filesystem::path& parent,
                                       const std::stop_token& stop = {});

    /// Removes the folder and the copy, if they are still there. Throws `FileError`.
    void remove() const;

    bool operator==(const WADAssetPreviewFile&) const = default;
};

}  // namespace vxm
