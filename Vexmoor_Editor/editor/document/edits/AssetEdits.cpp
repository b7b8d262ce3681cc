#include "Vexmoor_Editor/editor/document/edits/AssetEdits.h"

#include "VXMMapCore/editing/ListEditing.h"
#include "VXMMapCore/model/MapError.h"
#include "VXMMapCore/package/WADRuntimeAsset.h"
#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/assets/EditorAssetUsageIndex.h"
#include "Vexmoor_Editor/editor/document/edits/EachLevel.h"

#include <unordered_map>

namespace vxm::edits {
namespace {

/// In bytes, on every common file system.
constexpr std::size_t longestFileName = 255;

/// Refuses a path that could be held in memory but never be saved.
void checkSavable(std::string_view path)
{
    const auto isTooLong = [](std::string_view name) { return name.size() > longestFileName; };
    if (!text::isValidUtf8(path) || std::ranges::any_of(text::split(path, '/'), isTooLong))
        throw MapError::invalidPackagePath(text::fromScalars(text::scalars(path)));
}

PackageFiles filesByPath(std::span<const WADAssetImport> imports)
{
    PackageFiles files;
    std::unordered_map<std::string, std::string> pathsByFoldedPath;
    for (const WADAssetImport& import : imports) {
        const WADAssetCategoryInfo& category = info(import.category);
        if (pathExtension(import.fileName) != category.fileExtension())
            throw MapDocumentError::invalidWADAssetFilename(import.fileName, category.fileExtension());
        if (import.data.empty())
            throw MapDocumentError::emptyWADAsset(import.fileName);

        const std::string path = category.resourcePath(import.fileName);
        checkSavable(path);
        if (const auto [earlier, isNew] = pathsByFoldedPath.try_emplace(text::folded(path), path); !isNew)
            throw MapDocumentError::duplicateWADAssetImport(earlier->second, path);
        files.emplace(path, import.data);
    }
    return files;
}

/// The category of a file that the package holds and the editor manages.
const WADAssetCategoryInfo& managedCategory(const VXMWAD& wad, std::string_view path)
{
    if (!wad.containsFile(path))
        throw MapDocumentError::unknownWADAsset(path);
    const std::optional<WADAssetCategory> category = categoryForResourcePath(path);
    if (!category)
        throw MapDocumentError::unmanagedWADAsset(path);
    return info(*category);
}

std::string renamedPath(std::string_view path, std::string_view newFileName, std::string_view extension)
{
    const std::string ending = fmt::format(".{}", extension);
    if (!newFileName.ends_with(ending) || newFileName == ending ||
        newFileName.find_first_of("/\\") != std::string_view::npos || text::containsControl(newFileName))
        throw MapDocumentError::invalidWADAssetRenameFilename(newFileName, extension);
    return fmt::format("{}/{}", path.substr(0, path.rfind('/')), newFileName);
}

/// Makes a campaign's references follow a file to its new path.
class PathRewriter {
public:
    PathRewriter(std::string_view oldPath, std::string_view newPath) : oldPath_(oldPath), newPath_(newPath) {}

    VXMMap rewritten(VXMMap map) const
    {
        rewrite(map.terminalFont);
        rewrite(map.gameplay.managerMessageBoxImagePath);
        for (const GameMusicRole role : allCases<GameMusicRole>())
            rewrite(map.gameAudio[role].asset);
        editEachLevel(map, [&](MapLevel& level) {
            rewrite(level.floorImagePath);
            rewrite(level.idleMusicPath);
            rewrite(level.fightMusicPath);
        });
        rewrite(map.tiles, &MapTile::imagePath);
        rewrite(map.mobs, &MapMob::imagePath);
        rewrite(map.powerups, &MapPowerup::imagePath);
        rewrite(map.soundEffects, &MapSoundEffect::asset);
        return map;
    }

private:
    template <class Path>
    void rewrite(Path& path) const
    {
        if (path.identifier() != oldPath_)
            return;
        const std::optional<Path> renamed = Path::fromRawValue(newPath_);
        if (!renamed)
            throw MapError::invalidPackagePath(newPath_);
        path = *renamed;
    }

    template <class Path>
    void rewrite(std::optional<Path>& path) const
    {
        if (path)
            rewrite(*path);
    }

    template <class Definition, class Path>
    void rewrite(SharedList<Definition>& definitions, Path Definition::*field) const
    {
        const auto matches = [&](const Definition& definition) { return (definition.*field).identifier() == oldPath_; };
        changeIf(definitions, matches, [&](Definition& definition) { rewrite(definition.*field); });
    }

    Identifier oldPath_;
    std::string_view newPath_;
};

}  // namespace

void importWADAssets(VexmoorMapDocument& document, std::span<const WADAssetImport> imports)
{
    if (imports.empty())
        return;
    const PackageFiles files = filesByPath(imports);
    for (const WADAssetImport& import : imports)
        WADAssetTransfer::validatePayload(import.data, import.fileName, info(import.category).payloadKind);

    PackagePaths paths;
    for (const auto& [path, data] : files)
        paths.insert(path);
    document.commit(document.wad().addingFiles(files), paths);
}

void removeWADAsset(VexmoorMapDocument& document, std::string_view path)
{
    managedCategory(document.wad(), path);
    const auto references = EditorAssetUsageIndex(document.campaign()).references(path, /*includingPlacements=*/false);
    if (!references.empty())
        throw MapDocumentError::wadAssetInUse(path, references.size());

    const PackagePaths paths{std::string(path)};
    document.commit(document.wad().removingEntries(paths), paths);
}

std::string renameWADAsset(VexmoorMapDocument& document, std::string_view path, std::string_view newFileName)
{
    const VXMWAD& wad = document.wad();
    const WADAssetCategoryInfo& category = managedCategory(wad, path);
    if (runtimeAssetWithRawValue(path))
        throw MapDocumentError::reservedWADRuntimeAsset(path);

    std::string newPath = renamedPath(path, newFileName, category.fileExtension());
    checkSavable(newPath);
    if (text::equal(newPath, path))
        return std::string(path);
    if (const std::optional<WADRuntimeAsset> reserved = runtimeAssetAtPath(newPath))
        throw MapDocumentError::reservedWADRuntimeAsset(info(*reserved).path);
    WADAssetTransfer::validatePayload(*wad.fileData(path), newFileName, category.payloadKind);

    const VXMMap campaign = PathRewriter(path, newPath).rewritten(wad.campaign());
    document.commit(wad.movingEntry(path, newPath).replacingCampaign(campaign), {std::string(path), newPath}, campaign);
    return newPath;
}

}  // namespace vxm::edits
