#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/Error.h"

#include <filesystem>

namespace vxm {

/// A file that is not what its place in the package calls for.
class WADAssetTransferError : public Error {
public:
    static WADAssetTransferError notARegularFile(std::string_view name);
    static WADAssetTransferError wrongFilenameExtension(std::string_view name, std::string_view extension);
    static WADAssetTransferError invalidPNG(std::string_view name);
    static WADAssetTransferError invalidMPEG4Audio(std::string_view name);
    static WADAssetTransferError emptyAudio(std::string_view name);
    static WADAssetTransferError invalidTrueTypeFont(std::string_view name, std::string_view reason);

private:
    using Error::Error;
};

/// One of the user's files, read for import. Any thread may make and check one.
struct WADAssetTransfer {
    enum class PayloadKind { png, mpeg4Audio, trueTypeFont };

    std::string fileName;
    Bytes data;
    PayloadKind payloadKind = PayloadKind::png;

    /// In lower case, without the dot.
    static std::string_view fileExtension(PayloadKind kind);

    /// Reads a regular file with exactly the kind's extension. Throws `WADAssetTransferError`, `FileError`, or what
    /// `validatePayload` does.
    static WADAssetTransfer validateImport(const std::filesystem::path& file, PayloadKind kind, bool validatesPayload);

    /// Throws `WADAssetTransferError` unless the bytes are of the kind, and `MapError` for a name that no font can
    /// have. An image's verdict is remembered by blob, so checking it again is cheap.
    static void validatePayload(const Bytes& data, std::string_view fileName, PayloadKind kind);
};

/// What follows the last dot of a path's last component; empty when there is no dot.
std::string_view pathExtension(std::string_view path);

}  // namespace vxm
