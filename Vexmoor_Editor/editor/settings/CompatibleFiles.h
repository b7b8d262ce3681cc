#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

#include <functional>
#include <optional>
#include <vector>

namespace vxm {

/// The files that a picker offers. Finding them opens files, so they are found when first asked for and again only
/// once the package's files, or the part of the campaign that the verdict depends on, have changed. Each page keeps
/// its own.
template <class Path>
class CompatibleFiles {
public:
    using Find = std::function<std::vector<Path>(const VexmoorMapDocument&)>;
    /// Whether the verdict found for `before` still holds for `now`, both having the same files.
    using SameInputs = std::function<bool(const VXMMap& before, const VXMMap& now)>;

    explicit CompatibleFiles(Find find, SameInputs sameInputs = {})
        : find_(std::move(find)), sameInputs_(std::move(sameInputs))
    {
    }

    const std::vector<Path>& operator()(const VexmoorMapDocument& document)
    {
        if (!holdsFor(document)) {
            paths_ = find_(document);
            basis_ = document;
        }
        return paths_;
    }

    /// How often the files were looked at.
    int findCount() const { return findCount_; }

private:
    bool holdsFor(const VexmoorMapDocument& document)
    {
        // The kept copy holds on to the file table, so its address cannot be reused by another.
        if (basis_ && &basis_->wad().assetFiles() == &document.wad().assetFiles() &&
            (!sameInputs_ || sameInputs_(basis_->campaign(), document.campaign())))
            return true;
        ++findCount_;
        return false;
    }

    Find find_;
    SameInputs sameInputs_;
    std::optional<VexmoorMapDocument> basis_;
    std::vector<Path> paths_;
    int findCount_ = 0;
};

}  // namespace vxm
