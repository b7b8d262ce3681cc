#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

#include "Platform/base/Utility.h"
#include "VXMMapCore/package/PNGProbe.h"
#include "VXMMapCore/validation/MapValidation.h"
#include "Vexmoor_Editor/editor/document/EditorDiagnosticsEvaluator.h"
#include "Vexmoor_Editor/editor/document/EditorMapPreviewProvider.h"
#include "Vexmoor_Editor/editor/document/TerminalFontChecks.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"
#include "Vexmoor_Editor/resources/PreparedPresentationAudio.h"
#include "Vexmoor_Editor/resources/WADRuntimeAssetValidator.h"

#include <algorithm>

namespace vxm {
namespace {

ResolvedMapImages validatedImages(const VXMWAD& wad)
{
    PreparedPresentationAudio::validateSoundEffectLibrary(wad);
    return validateForGameplay(wad.campaign(), wad);
}

VexmoorMapDocument documentFromParts(VXMMap campaign, const ResolvedMapImages& imageAssets, PackageFiles files)
{
    for (const auto& [path, image] : imageAssets) {
        if (files.try_emplace(path.rawValue(), image.data).first->second != image.data)
            fatal(fmt::format("WAD image '{}' does not match the supplied editor image data", path.rawValue()));
    }
    try {
        return VexmoorMapDocument(VXMWAD(std::move(campaign), std::move(files)));
    } catch (const Error& error) {
        fatal(fmt::format("Failed to create an editor WAD document: {}", error.what()));
    }
}

std::set<WADSoundEffectPath> soundEffectAssets(const VXMMap& campaign)
{
    std::set<WADSoundEffectPath> assets;
    for (const MapSoundEffect& effect : campaign.soundEffects)
        assets.insert(effect.asset);
    return assets;
}

bool changesSoundEffectFiles(const VXMMap& before, const VXMMap& after, const PackagePaths& changedPaths)
{
    if (!before.soundEffects.isSameObject(after.soundEffects) && soundEffectAssets(before) != soundEffectAssets(after))
        return true;
    const auto isChanged = [&](const MapSoundEffect& effect) { return changedPaths.contains(effect.asset.rawValue()); };
    return !changedPaths.empty() && std::ranges::any_of(after.soundEffects, isChanged);
}

/// The costly checks, each of which runs only when its files are concerned.
void validateChangedAssets(const VXMMap& before, const VXMWAD& wad, const PackagePaths& changedPaths)
{
    const VXMMap& after = wad.campaign();
    if (changedPaths.contains(after.terminalFont.rawValue()))
        validateCampaignCoverage(wad, after.terminalFont);
    if (const WADImagePath& box = after.gameplay.managerMessageBoxImagePath; changedPaths.contains(box.rawValue()))
        EditorDiagnosticsEvaluator::validateManagerMessageBoxImage(box, wad);
    WADRuntimeAssetValidator::validateRuntimeAssets(wad, changedPaths);
    if (changesSoundEffectFiles(before, after, changedPaths))
        PreparedPresentationAudio::validateSoundEffectLibrary(wad);
}

bool haveSameContents(const VXMWAD& a, const VXMWAD& b)
{
    const auto isSame = [](const auto& first, const auto& second) { return &first == &second || first == second; };
    return a.campaign() == b.campaign() && isSame(a.assetFiles(), b.assetFiles()) &&
           isSame(a.directories(), b.directories());
}

}  // namespace

VexmoorMapDocument::VexmoorMapDocument(VXMWAD wad)
    : imageAssets_(validatedImages(wad)),
      wad_(std::move(wad)),
      previewProvider_(std::make_shared<EditorMapPreviewProvider>())
{
}

VexmoorMapDocument::VexmoorMapDocument(VXMMap campaign, const ResolvedMapImages& imageAssets, PackageFiles files)
    : VexmoorMapDocument(documentFromParts(std::move(campaign), imageAssets, std::move(files)))
{
}

const VXMMap& VexmoorMapDocument::newDocumentCampaign()
{
    static const VXMMap campaign{.id = Uuid::random(), .levels = {makeEmptyLevel()}};
    return campaign;
}

const MapTrigger* VexmoorMapDocument::trigger(const Uuid& triggerID, const Uuid& levelID) const
{
    const MapLevel* owner = level(levelID);
    const auto hasID = [&](const MapTrigger& candidate) { return candidate.id == triggerID; };
    return owner ? findFirst(owner->triggers, hasID) : nullptr;
}

void VexmoorMapDocument::validateForSaving() const
{
    validatedImages(wad_);
}

std::shared_ptr<const Image> VexmoorMapDocument::previewImage(const WADImagePath& path) const
{
    const std::optional<Bytes> data = wad_.imageData(path);
    return data ? previewProvider_->image(*data) : nullptr;
}

std::shared_ptr<const Image> VexmoorMapDocument::atlasCellImage(const WADImagePath& path, Int x, Int y,
                                                                Int sourceSize) const
{
    const std::optional<Bytes> data = wad_.imageData(path);
    return data ? previewProvider_->atlasCell(*data, x, y, sourceSize) : nullptr;
}

std::optional<MapImageDimensions> VexmoorMapDocument::imageDimensions(const WADImagePath& path) const
{
    // The referenced images were measured when the package was validated; others are read from their header.
    if (const ResolvedMapImage* image = lookup(*imageAssets_, path))
        return image->dimensions;
    return wad_.imageData(path).and_then(PNGProbe::dimensions);
}

void VexmoorMapDocument::commit(const VXMWAD& wad, const PackagePaths& changedAssetPaths,
                                const std::optional<VXMMap>& expectedCampaign)
{
    require(wad.campaign() == (expectedCampaign ? *expectedCampaign : campaign()),
            "A WAD asset mutation changed the campaign manifest");
    validateChangedAssets(campaign(), wad, changedAssetPaths);
    ResolvedMapImages images = validateForGameplay(wad.campaign(), wad);
    if (haveSameContents(wad, wad_))
        return;

    dropPreviews(changedAssetPaths);
    wad_ = wad;
    // Undo steps share one table for as long as the images stay the same.
    if (images != *imageAssets_)
        imageAssets_ = std::move(images);
}

void VexmoorMapDocument::commitCampaign(const VXMMap& campaign, const PackagePaths& changedAssetPaths)
{
    commit(wad_.replacingCampaign(campaign), changedAssetPaths, campaign);
}

void VexmoorMapDocument::editCampaign(const std::function<void(VXMMap&)>& edit)
{
    VXMMap edited = campaign();
    edit(edited);
    if (edited != campaign())
        commitCampaign(edited);
}

bool VexmoorMapDocument::operator==(const VexmoorMapDocument& other) const
{
    return haveSameContents(wad_, other.wad_);
}

void VexmoorMapDocument::dropPreviews(const PackagePaths& paths) const
{
    for (const std::string& path : paths) {
        if (const Bytes* data = lookup(wad_.assetFiles(), path))
            previewProvider_->invalidate(*data);
    }
}

}  // namespace vxm
