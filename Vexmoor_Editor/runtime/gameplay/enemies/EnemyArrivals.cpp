#include "Vexmoor_Editor/runtime/gameplay/enemies/EnemyArrivals.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/gameplay/enemies/EnemyRoster.h"

namespace vxm {

void EnemyArrivals::admit(std::span<const ResolvedEnemySpawn> spawns, const Uuid& trigger, const Rect& viewport)
{
    checkInvariants(fmt::format("before trigger '{}' admission", trigger));
    std::vector<EnemyArrivalMember> members;
    for (const ResolvedEnemySpawn& spawn : spawns) {
        auto beam = std::make_unique<EnemyBeamPresentation>(
            spawn.assets->texture, spawn.facing, EnemyBeamPresentation::seed(trigger, std::ssize(members)),
            context_.campaign.shaders.enemyBeam, context_.grid.scenePosition(spawn.cell), viewport);
        context_.layers.enemyArrivalContainer->addChild(beam->node());
        members.push_back({spawn, std::move(beam)});
    }
    roster_.announce(reservations_.registerGroup(trigger, std::move(members)));
    checkInvariants(fmt::format("after trigger '{}' admission", trigger));
}

void EnemyArrivals::advance(double activeElapsedTime)
{
    const std::vector<Uuid> ready = reservations_.advance(activeElapsedTime);
    for (const auto& group : reservations_.groups()) {
        for (const EnemyArrivalMember& member : group.members)
            member.presentation->advance(group.activeElapsedTime);
    }
    for (const Uuid& trigger : ready)
        activate(trigger);
}

void EnemyArrivals::activate(const Uuid& trigger)
{
    const EnemyArrivalActivation activation = reservations_.activate(trigger);
    for (const EnemyArrivalMember& member : activation.members) {
        member.presentation->remove();
        roster_.attach(member.spawn);
    }
    checkInvariants(fmt::format("after trigger '{}' activation", trigger));
}

void EnemyArrivals::cancel()
{
    require(!reservations_.isTerminallyCancelled(), "Enemy arrivals were terminally cancelled more than once");
    reservations_.cancelTerminally();
    removeBeams();
    checkInvariants("after terminal enemy arrival cancellation");
}

void EnemyArrivals::tearDown()
{
    removeBeams();
    require(context_.layers.enemyArrivalContainer->children().empty(),
            "Enemy arrival teardown left beam proxies attached");
    reservations_.reset();
}

void EnemyArrivals::removeBeams() const
{
    for (const auto& group : reservations_.groups()) {
        for (const EnemyArrivalMember& member : group.members) {
            if (!member.presentation->isRemoved())
                member.presentation->remove();
        }
    }
}

void EnemyArrivals::checkInvariants(std::string_view context) const
{
    const Int outstanding = reservations_.outstandingMemberCount();
    roster_.checkEnemyAccounting(outstanding, context);

    const Int expected = reservations_.isTerminallyCancelled() ? 0 : outstanding;
    const Int attached = std::ssize(context_.layers.enemyArrivalContainer->children());
    if (attached != expected)
        fatal(fmt::format("Enemy arrivals expected {} attached proxies but found {}: {}", expected, attached, context));
}

}  // namespace vxm
