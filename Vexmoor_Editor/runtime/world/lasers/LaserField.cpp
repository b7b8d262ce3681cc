#include "Vexmoor_Editor/runtime/world/lasers/LaserField.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

#include <cmath>
#include <ranges>

namespace vxm {

LaserField::LaserField(const WorldContext& context, const Terrain& terrain, const std::set<MapCell>& blockedCells)
    : context_(context), topology_(context.level, context.campaign.map.tiles, blockedCells), state_(topology_)
{
    for (const MapLaserEndpoint& endpoint : topology_.endpoints)
        installEndpoint(endpoint, terrain);
    addMissingBeams();
}

/// An endpoint is dim until a beam lights it.
void LaserField::installEndpoint(const MapLaserEndpoint& endpoint, const Terrain& terrain)
{
    const auto& sprite = terrain.at(endpoint.cell).sprite;
    const auto* assets = context_.tileAssets<PreparedLaserAssets>(endpoint.tileID);
    if (!sprite || !assets)
        fatal(fmt::format("Laser endpoint has no runtime sprite at ({}, {})", endpoint.cell.x, endpoint.cell.y));
    sprite->setTexture(assets->dimBlock);
    endpoints_.emplace(endpoint, LaserRuntimeEndpoint{sprite, assets->block, assets->dimBlock});

    const Rect square = context_.grid.square(endpoint.cell);
    endpointByNode_.emplace(addSolidRect(*context_.layers.mapNode, square, BodyMasks::laserEndpoint).get(), endpoint);
}

LaserSwitches LaserField::addMissingBeams()
{
    LaserSwitches switches;
    for (const MapLaserConnection& connection : topology_.connections) {
        const auto [place, isNew] = beams_.try_emplace(connection, context_, connection);
        if (!isNew)
            continue;
        LaserBeam& beam = place->second;
        beamByNode_.emplace(&beam.node(), &beam);
        endpoints_.at(connection.first).beams.push_back(&beam);
        endpoints_.at(connection.second).beams.push_back(&beam);
        synchronize(beam, switches);
    }
    return switches;
}

std::vector<MapLaserConnection> LaserField::activeConnections() const
{
    std::vector<MapLaserConnection> connections;
    for (const auto& [connection, beam] : beams_) {
        if (beam.isActive())
            connections.push_back(connection);
    }
    return connections;
}

bool LaserField::isActive(const MapLaserConnection& connection) const
{
    return state_.phase(connection) == LaserConnectionPhase::active();
}

const MapLaserEndpoint* LaserField::endpointIn(const PhysicsContact& contact) const
{
    return lookupContact(endpointByNode_, contact);
}

const LaserBeam* LaserField::beamIn(const PhysicsContact& contact) const
{
    const LaserBeam* const* beam = lookupContact(beamByNode_, contact);
    return beam ? *beam : nullptr;
}

void LaserField::disrupt(const MapLaserEndpoint& endpoint)
{
    state_.disrupt(endpoint);
    disrupted_.insert(endpoint);
}

void LaserField::advance(double seconds)
{
    if (!disrupted_.empty())
        state_.advance(seconds);
}

LaserSwitches LaserField::synchronize()
{
    LaserSwitches switches;
    for (const MapLaserEndpoint& endpoint : disrupted_) {
        for (LaserBeam* beam : endpoints_.at(endpoint).beams)
            synchronize(*beam, switches);
    }
    std::erase_if(disrupted_, [this](const MapLaserEndpoint& endpoint) { return remainingTime(endpoint) <= 0; });
    std::ranges::sort(switches.newlyActive, {}, &LaserBeam::connection);
    return switches;
}

void LaserField::synchronize(LaserBeam& beam, LaserSwitches& switches)
{
    const MapLaserConnection& connection = beam.connection();
    if (beam.setRemainingTime(std::max(remainingTime(connection.first), remainingTime(connection.second)))) {
        switches.any = true;
        if (beam.isActive())
            switches.newlyActive.push_back(&beam);
        updateTexture(connection.first);
        updateTexture(connection.second);
    }
    beam.present(presentationElapsedTime_);
}

void LaserField::updateTexture(const MapLaserEndpoint& endpoint)
{
    const LaserRuntimeEndpoint& block = endpoints_.at(endpoint);
    const bool isLit = std::ranges::any_of(block.beams, &LaserBeam::isActive);
    block.sprite->setTexture(isLit ? block.brightTexture : block.dimTexture);
}

// An opening never ends a beam. The old ones keep their bodies, so that what leans on one does not touch it anew.
LaserSwitches LaserField::rebuildLaserTopology(const std::set<MapCell>& blockedCells)
{
    if (topology_.endpoints.empty())
        return {};
    MapLaserTopology rebuilt(context_.level, context_.campaign.map.tiles, blockedCells);
    state_ = LaserFieldState::carrying(state_, topology_, rebuilt);
    topology_ = std::move(rebuilt);
    return addMissingBeams();
}

void LaserField::advanceLaserPresentation(double elapsed)
{
    if (!std::isfinite(elapsed) || elapsed < 0)
        fatal("Laser presentation received invalid elapsed time " + text::describe(elapsed));
    if (elapsed == 0)
        return;
    presentationElapsedTime_ += elapsed;
    for (LaserBeam& beam : std::views::values(beams_))
        beam.present(presentationElapsedTime_);
}

}  // namespace vxm
