#include "Vexmoor_Editor/runtime/world/lasers/LaserHits.h"

#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

#include <ranges>

namespace vxm {
namespace {

double orOne(double component)
{
    return component == 0 ? 1 : component;
}

Vector awayFrom(const LaserBeam& beam, const Node& actor)
{
    return laserHitDirection(&beam.connection(), actor.position() - beam.rect().center());
}

}  // namespace

Vector laserHitDirection(const MapLaserConnection* connection, Vector offset)
{
    if (!connection)
        return offset == Vector{} ? Vector{1, 0} : offset;
    const bool isHorizontal = connection->orientation == MapLaserConnection::Orientation::horizontal;
    return isHorizontal ? Vector{0, orOne(offset.dy)} : Vector{orOne(offset.dx), 0};
}

LaserHits::LaserHits(MapGrid grid, LaserField& field, LevelWorldDelegate& delegate)
    : grid_(grid), field_(field), delegate_(delegate)
{
}

std::vector<PhysicsContact> LaserHits::consumeContacts(std::span<const PhysicsContact> contacts)
{
    // Asked once: the knockback of the first hit does not spare the other endpoints that the tank has touched.
    const bool isTankProtected = delegate_.isTankKnockedBack();
    HitSet hitNodes;
    for (const PhysicsContact& contact : contacts) {
        const MapLaserEndpoint* endpoint = field_.endpointIn(contact);
        if (endpoint && !(isTankProtected && firstBody(contact, PhysicsCategory::tank)))
            touchEndpoint(contact, *endpoint, hitNodes);
    }

    std::vector<PhysicsContact> others;
    for (const PhysicsContact& contact : contacts) {
        if (const LaserBeam* beam = field_.beamIn(contact))
            touchBeam(contact, *beam, hitNodes);
        else if (!field_.endpointIn(contact))
            others.push_back(contact);
    }

    if (std::exchange(didStep_, false))
        caught_.clear();
    return others;
}

void LaserHits::touchEndpoint(const PhysicsContact& contact, const MapLaserEndpoint& endpoint, HitSet& hitNodes)
{
    field_.disrupt(endpoint);
    if (const NodePtr projectile = liveNode(contact, PhysicsCategory::projectiles))
        delegate_.removeProjectile(*projectile);
    if (const NodePtr actor = liveNode(contact, PhysicsCategory::actors))
        hit(actor, laserHitDirection(nullptr, actor->position() - grid_.scenePosition(endpoint.cell)), hitNodes);
}

void LaserHits::touchBeam(const PhysicsContact& contact, const LaserBeam& beam, HitSet& hitNodes)
{
    const NodePtr actor = liveNode(contact, PhysicsCategory::actors);
    if (actor && field_.isActive(beam.connection()) && !caught_.contains({&beam, actor}))
        hit(actor, awayFrom(beam, *actor), hitNodes);
}

void LaserHits::hitActorsInNewlyActiveConnections(std::span<const LaserBeam* const> beams)
{
    if (beams.empty())
        return;
    const NodePtr tank = delegate_.tankNode();
    const std::vector<NodePtr> enemies = delegate_.enemyNodes();
    HitSet hitNodes;
    for (const LaserBeam* beam : beams) {
        if (tank)
            catchInBeam(tank, *beam, hitNodes);
        for (const NodePtr& enemy : std::views::reverse(enemies))
            catchInBeam(enemy, *beam, hitNodes);
    }
}

void LaserHits::catchInBeam(const NodePtr& actor, const LaserBeam& beam, HitSet& hitNodes)
{
    if (!actor->frame().intersects(beam.rect()))
        return;
    caught_.emplace(&beam, actor);
    hit(actor, awayFrom(beam, *actor), hitNodes);
}

void LaserHits::hit(const NodePtr& actor, Vector direction, HitSet& hitNodes)
{
    if (!hitNodes.insert(actor).second)
        return;
    if (actor == delegate_.tankNode())
        delegate_.laserDidHitTank(direction);
    else
        delegate_.laserDidHitEnemy(*actor, direction);
}

}  // namespace vxm
