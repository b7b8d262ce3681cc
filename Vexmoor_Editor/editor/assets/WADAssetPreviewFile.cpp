#include "Vexmoor_Editor/editor/assets/WADAssetPreviewFile.h"

#include "Platform/base/Files.h"
#include "Platform/base/Uuid.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>

namespace vxm {

namespace fs = std::filesystem;

namespace {

/// Removes a folder with all it holds. Nothing there is no failure.
void removeFolder(const fs::path& folder)
{
    std::error_code failure;
    fs::remove_all(folder, failure);
    if (failure && failure != std::errc::no_such_file_or_directory)
        throw FileError("remove", folder, failure.value());
}

void throwIfStopped(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw OperationCancelled();
}

}  // namespace

WADAssetPreviewFileError WADAssetPreviewFileError::preparationAndCleanup(std::string_view preparation,
                                                                         std::string_view cleanup)
{
    return WADAssetPreviewFileError(
        fmt::format("Preview preparation failed: {} Temporary cleanup also failed: {}", preparation, cleanup));
}

WADAssetPreviewFile WADAssetPreviewFile::prepare(const Bytes& data, std::string_view name, const fs::path& parent,
                                                 const std::stop_token& stop)
{
    const fs::path directory = parent / fmt::format("{}{}", directoryPrefix, Uuid::random());
    WADAssetPreviewFile preview{directory, directory / fs::path(std::string(name))};
    throwIfStopped(stop);

    // Made exclusively: a folder that is there already belongs to someone else, and is neither used nor removed.
    if (::mkdir(directory.c_str(), 0700) != 0)
        throw FileError("create", directory, errno);
    try {
        writeFileAtomically(preview.file, data.view());
        throwIfStopped(stop);
    } catch (const std::exception& preparation) {
        try {
            removeFolder(directory);
        } catch (const std::exception& cleanup) {
            throw WADAssetPreviewFileError::preparationAndCleanup(preparation.what(), cleanup.what());
        }
        throw;
    }
    return preview;
}

void WADAssetPreviewFile::remove() const
{
    removeFolder(directory);
}

}  // namespace vxm
