#pragma once

#include <cstddef>
#include <string>

namespace vxm {

/// "Level 1" for the first level of a campaign.
std::string levelLabel(std::size_t levelIndex);

/// How the checks of a campaign name its levels. A level play-test checks a copy that begins further into the
/// document, and what goes wrong there must name each level by its place in the document, as the designer knows it.
struct LevelNumbering {
    /// The document's index of the checked campaign's first level.
    std::size_t firstIndex = 0;

    std::size_t documentIndex(std::size_t index) const { return firstIndex + index; }
    std::string label(std::size_t index) const { return levelLabel(documentIndex(index)); }
};

}  // namespace vxm
