#pragma once

#include "VXMMapCore/geometry/MapGrid.h"
#include "VXMMapCore/geometry/MapSightTopology.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace vxm {

/// How the area behind an opened obstacle comes into view.
struct VisibilityRevealStyle {
    double duration = 0;
    /// The width of the soft edge, in cells.
    double featherScale = 0;
    float edgeIntensity = 0;

    static constexpr VisibilityRevealStyle breachPanel() { return {0.3, 0.5, 0.28F}; }
    static constexpr VisibilityRevealStyle keyWall() { return {0.42, 0.75, 0.18F}; }
};

/// What the player can see, and the reveal that follows when a wall opens. There is always a polygon: an origin in a
/// wall or outside the map leaves the last one in place.
class LineOfSight {
public:
    LineOfSight(MapGrid grid, std::set<MapCell> visionBlockingCells, MapCell startCell);

    /// The same object for life; it changes as walls open.
    std::shared_ptr<const MapSightTopology> topology() const { return topology_; }
    Point origin() const { return state_.origin; }
    const std::vector<Point>& polygon() const { return state_.polygon; }
    GameplayLineOfSightState snapshot() const;

    /// Returns whether there is a new polygon.
    bool moveTo(Point origin);
    /// Lets sight through these cells, and reveals what is newly seen from `origin` in place of any running reveal.
    void open(const std::set<MapCell>& cells, Point origin, VisibilityRevealStyle style);
    /// A finished reveal lasts until the next step that takes time.
    void advanceVisibilityReveal(double elapsed);

private:
    struct VisibilityRevealRuntime {
        GameplayVisibilityRevealState state;
        double duration = 0;
        double elapsedTime = 0;
    };

    bool lookFrom(Point origin);

    MapGrid grid_;
    std::shared_ptr<MapSightTopology> topology_;
    /// Without the reveal.
    GameplayLineOfSightState state_;
    std::uint64_t visibilityRevealRevision_ = 0;
    std::optional<VisibilityRevealRuntime> visibilityReveal_;
};

}  // namespace vxm
