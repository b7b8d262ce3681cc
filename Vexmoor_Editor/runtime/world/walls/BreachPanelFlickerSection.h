#pragma once

#include "VXMMapCore/model/MapCell.h"

#include <cstdint>
#include <set>
#include <vector>

namespace vxm {

/// Adjoining breach panels, which darken together for a moment every four to eight seconds, the same in every play.
class BreachPanelFlickerSection {
public:
    /// One for each group of cells that are joined along edges, in ascending order of their seeds.
    static std::vector<BreachPanelFlickerSection> sections(std::set<MapCell> cells, Int mapWidth);

    BreachPanelFlickerSection(std::set<MapCell> cells, Int mapWidth);

    const std::set<MapCell>& cells() const { return cells_; }
    /// The row-major index of the first cell.
    std::uint64_t seed() const { return seed_; }
    /// The number of flickers completed.
    std::uint64_t cycleIndex() const { return cycleIndex_; }
    double brightness() const;

    void advance(double elapsed);

private:
    double phaseDuration() const;

    std::set<MapCell> cells_;
    std::uint64_t seed_ = 0;
    std::uint64_t cycleIndex_ = 0;
    double phaseElapsedTime_ = 0;
    bool isFlickering_ = false;
};

}  // namespace vxm
