#pragma once

#include "Vexmoor_Editor/runtime/ai/EnemyArrivalReservations.h"
#include "Vexmoor_Editor/runtime/effects/EnemyBeamPresentation.h"
#include "Vexmoor_Editor/runtime/gameplay/GameplayContext.h"
#include "Vexmoor_Editor/runtime/gameplay/enemies/ResolvedEnemySpawn.h"

#include <span>

namespace vxm {

class EnemyRoster;

/// An enemy on its way down.
struct EnemyArrivalMember {
    ResolvedEnemySpawn spawn;
    std::unique_ptr<EnemyBeamPresentation> presentation;
};

/// Brings a trigger's enemies down as beams, which nothing can touch, and makes them live a second later.
class EnemyArrivals {
public:
    EnemyArrivals(const GameplayContext& context, EnemyRoster& roster) : context_(context), roster_(roster) {}

    /// The beams start at the top of `viewport`.
    void admit(std::span<const ResolvedEnemySpawn> spawns, const Uuid& trigger, const Rect& viewport);
    /// Only while the attempt is undecided.
    void advance(double activeElapsedTime);
    /// For the end of the attempt. Those still arriving never become enemies, but stay in the tally.
    void cancel();
    void tearDown();

private:
    void activate(const Uuid& trigger);
    void removeBeams() const;
    void checkInvariants(std::string_view context) const;

    const GameplayContext& context_;
    EnemyRoster& roster_;
    EnemyArrivalReservations<EnemyArrivalMember> reservations_;
};

}  // namespace vxm
