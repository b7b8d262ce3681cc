#pragma once

#include "Vexmoor_Editor/runtime/ai/Enemy.h"
#include "Vexmoor_Editor/runtime/ai/EnemyTick.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vxm {

/// How an enemy knows where the target is during one pass.
enum class EnemySighting : std::uint8_t { none, direct, shared };

/// Settles who sees the target, and which of the others are told by one who does.
class EnemySight {
public:
    void survey(std::span<const Enemy> enemies, const EnemyTick& tick);

    EnemySighting sighting(std::size_t enemyIndex) const { return sightings_[enemyIndex]; }
    bool anyEnemySeesPlayer() const { return !witnesses_.empty(); }

private:
    struct Witness {
        Point position;
        double visionDistance = 0;
    };

    /// Squares of the map, each listing in ascending order the witnesses whose vision may reach into it, so that a
    /// crowd is not compared pair by pair.
    class WitnessIndex {
    public:
        void build(std::span<const Witness> witnesses, const Rect& area);
        /// A superset of the witnesses in whose vision distance the point lies, in ascending order.
        std::span<const std::uint32_t> near(Point point) const;

    private:
        /// Squares from the first through the last, along one axis.
        struct Span {
            Int first = 0;
            Int last = 0;
        };
        struct Reach {
            Span columns;
            Span rows;
        };

        Span columnsOf(double minX, double maxX) const;
        Span rowsOf(double minY, double maxY) const;

        Rect area_;
        double side_ = 1;
        Int columns_ = 1;
        Int rows_ = 1;
        /// Where each square's list begins in `entries_`; one more than there are squares.
        std::vector<std::uint32_t> starts_;
        std::vector<std::uint32_t> entries_;
        /// Kept between passes to spare their memory.
        std::vector<Reach> reaches_;
        std::vector<std::uint32_t> cursors_;
    };

    void shareSightings(std::span<const Enemy> enemies, const EnemyTick& tick);

    std::vector<EnemySighting> sightings_;
    std::vector<Witness> witnesses_;
    WitnessIndex witnessIndex_;
};

/// Alerts a mobile enemy and sends it to where the target is.
void receiveSharedSighting(Enemy& enemy, const EnemyTick& tick);

}  // namespace vxm
