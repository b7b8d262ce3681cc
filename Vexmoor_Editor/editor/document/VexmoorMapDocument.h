#pragma once

#include "Platform/base/Error.h"
#include "VXMMapCore/package/VXMWAD.h"

#include <functional>
#include <memory>

namespace vxm {

class EditorMapPreviewProvider;
class Image;

/// The value that the editor shows and edits: a package that has passed validation, copied in constant time.
///
/// The mutations are the functions of `vxm::edits` (see Edits.h), and all end in `commit`. Each either completes, or
/// throws `Error` and leaves the document as it was. For use on the main thread.
class VexmoorMapDocument {
public:
    /// Checks the sound-effect files and validates the campaign, which need not be playable yet. Throws `Error`.
    explicit VexmoorMapDocument(VXMWAD wad);

    /// For parts that are known to be sound; anything else stops the process.
    explicit VexmoorMapDocument(VXMMap campaign, const ResolvedMapImages& imageAssets = {}, PackageFiles files = {});

    /// One empty level and no definitions, with the same IDs throughout a run.
    static const VXMMap& newDocumentCampaign();

    // What these refer to lasts until this value next changes.
    const VXMWAD& wad() const { return wad_; }
    const VXMMap& campaign() const { return wad_.campaign(); }

    /// The images that the campaign's floors and definitions reference.
    const ResolvedMapImages& imageAssets() const { return *imageAssets_; }

    // Null when there is none.
    const MapLevel* level(const Uuid& levelID) const { return campaign().level(levelID); }
    const MapTrigger* trigger(const Uuid& triggerID, const Uuid& levelID) const;

    /// Repeats the checks of opening. Throws `Error`.
    void validateForSaving() const;

    // Previews are null for a file that is missing, damaged or too large. While a preview stays cached, asking again
    // gives the same object.
    std::shared_ptr<const Image> previewImage(const WADImagePath& path) const;

    /// The square whose top-left pixel is (x, y); also null unless it lies wholly inside the image.
    std::shared_ptr<const Image> atlasCellImage(const WADImagePath& path, Int x, Int y, Int sourceSize = 16) const;

    /// Of any image in the package, from its header alone; a referenced image's as validated.
    std::optional<MapImageDimensions> imageDimensions(const WADImagePath& path) const;

    /// Takes the package once it has passed gameplay validation and the checks that the changed paths call for.
    ///
    /// `changedAssetPaths` names the files that were added, replaced, removed, assigned or given up. The package must
    /// hold `expectedCampaign`, or without one the present campaign.
    void commit(const VXMWAD& wad, const PackagePaths& changedAssetPaths,
                const std::optional<VXMMap>& expectedCampaign = std::nullopt);

    /// Commits the present files with another campaign.
    void commitCampaign(const VXMMap& campaign, const PackagePaths& changedAssetPaths = {});

    /// Lets `edit` change a copy of the campaign, and commits that unless it is still equal.
    void editCampaign(const std::function<void(VXMMap&)>& edit);

    /// Compares the campaigns, asset files and directories; how a manifest was laid out on disk plays no part.
    bool operator==(const VexmoorMapDocument& other) const;

private:
    void dropPreviews(const PackagePaths& paths) const;

    Shared<ResolvedMapImages> imageAssets_;
    VXMWAD wad_;

    /// Shared by all copies.
    std::shared_ptr<EditorMapPreviewProvider> previewProvider_;
};

}  // namespace vxm
