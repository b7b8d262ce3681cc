#include "Vexmoor_Editor/editor/document/assets/WADAssetTransfer.h"

#include "Platform/base/Files.h"
#include "Platform/base/Text.h"
#include "Platform/media/M4a.h"
#include "VXMMapCore/model/MapError.h"
#include "Vexmoor_Editor/editor/document/assets/PngChecks.h"
#include "Vexmoor_Editor/resources/WADFontInspection.h"

namespace vxm {
namespace {

void validateAudio(const Bytes& data, std::string_view fileName)
{
    const auto audio = inspectM4a(data);
    if (!audio)
        throw WADAssetTransferError::invalidMPEG4Audio(fileName);
    if (audio->frameCount < 1)
        throw WADAssetTransferError::emptyAudio(fileName);
}

void validateFont(const Bytes& data, std::string_view fileName)
{
    if (!WADFontPath::isValidLeafName(fileName)) {
        throw MapError::invalidPackagePath(
            fmt::format("{}/{}", WADFontPath::directoryName, text::fromScalars(text::scalars(fileName))));
    }
    try {
        WADFontInspection::inspectFont(data, WADFontPath::fromLeafName(fileName));
    } catch (const WADFontInspectionError& error) {
        throw WADAssetTransferError::invalidTrueTypeFont(fileName, error.what());
    }
}

}  // namespace

WADAssetTransferError WADAssetTransferError::notARegularFile(std::string_view name)
{
    return WADAssetTransferError(fmt::format("{} is not a regular file.", name));
}

WADAssetTransferError WADAssetTransferError::wrongFilenameExtension(std::string_view name, std::string_view extension)
{
    return WADAssetTransferError(fmt::format("{} must use the lowercase .{} filename extension.", name, extension));
}

WADAssetTransferError WADAssetTransferError::invalidPNG(std::string_view name)
{
    return WADAssetTransferError(fmt::format("{} is not a supported PNG image.", name));
}

WADAssetTransferError WADAssetTransferError::invalidMPEG4Audio(std::string_view name)
{
    return WADAssetTransferError(fmt::format("{} is not a readable M4A audio file.", name));
}

WADAssetTransferError WADAssetTransferError::emptyAudio(std::string_view name)
{
    return WADAssetTransferError(fmt::format("{} contains no audio frames.", name));
}

WADAssetTransferError WADAssetTransferError::invalidTrueTypeFont(std::string_view name, std::string_view reason)
{
    return WADAssetTransferError(fmt::format("{} is not a supported TrueType font: {}", name, reason));
}

std::string_view WADAssetTransfer::fileExtension(PayloadKind kind)
{
    constexpr std::array extensions{"png", "m4a", "ttf"};
    return extensions[static_cast<std::size_t>(kind)];
}

WADAssetTransfer WADAssetTransfer::validateImport(const std::filesystem::path& file, PayloadKind kind,
                                                  bool validatesPayload)
{
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(file, failure);
    if (failure)
        throw FileError("read", file, failure.value());

    const std::string name = (file.has_filename() ? file : file.parent_path()).filename();
    if (!is_regular_file(status))
        throw WADAssetTransferError::notARegularFile(name);
    if (pathExtension(name) != fileExtension(kind))
        throw WADAssetTransferError::wrongFilenameExtension(name, fileExtension(kind));

    WADAssetTransfer transfer{name, readFile(file), kind};
    if (validatesPayload)
        validatePayload(transfer.data, name, kind);
    return transfer;
}

void WADAssetTransfer::validatePayload(const Bytes& data, std::string_view fileName, PayloadKind kind)
{
    switch (kind) {
    case PayloadKind::png:
        if (!isDecodablePng(data))
            throw WADAssetTransferError::invalidPNG(fileName);
        return;
    case PayloadKind::mpeg4Audio: return validateAudio(data, fileName);
    case PayloadKind::trueTypeFont: return validateFont(data, fileName);
    }
}

std::string_view pathExtension(std::string_view path)
{
    const std::size_t separator = path.find_last_of("./");
    return separator != std::string_view::npos && path[separator] == '.' ? path.substr(separator + 1) : "";
}

}  // namespace vxm
