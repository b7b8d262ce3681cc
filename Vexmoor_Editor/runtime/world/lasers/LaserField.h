#pragma once

#include "VXMMapCore/geometry/LaserFieldState.h"
#include "Vexmoor_Editor/runtime/world/Terrain.h"
#include "Vexmoor_Editor/runtime/world/lasers/LaserBeam.h"

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace vxm {

/// The beams that came on or went off.
struct LaserSwitches {
    bool any = false;
    /// In ascending order of their connections.
    std::vector<const LaserBeam*> newlyActive;
};

/// A level's laser endpoints and the beams between them. Its state costs nothing while no endpoint is disrupted.
class LaserField {
public:
    /// `blockedCells` are those that a beam cannot pass. Every beam starts active.
    LaserField(const WorldContext& context, const Terrain& terrain, const std::set<MapCell>& blockedCells);

    const MapLaserTopology& topology() const { return topology_; }
    /// As of the last synchronisation, in ascending order.
    std::vector<MapLaserConnection> activeConnections() const;
    /// Unlike the beam itself, this knows of disruptions that have not been synchronised.
    bool isActive(const MapLaserConnection& connection) const;

    /// What took part in the contact, or null. Endpoints and beams live as long as the field.
    const MapLaserEndpoint* endpointIn(const PhysicsContact& contact) const;
    const LaserBeam* beamIn(const PhysicsContact& contact) const;

    // These two take effect at the next synchronisation.
    void disrupt(const MapLaserEndpoint& endpoint);
    void advance(double seconds);

    /// Applies the state to the beams' bodies and sprites and to the endpoints' textures.
    LaserSwitches synchronize();
    /// Adds the beams that can form now that fewer cells are blocked.
    LaserSwitches rebuildLaserTopology(const std::set<MapCell>& blockedCells);

    void advanceLaserPresentation(double elapsed);

private:
    struct LaserRuntimeEndpoint {
        std::shared_ptr<SpriteNode> sprite;
        TexturePtr brightTexture;
        TexturePtr dimTexture;
        std::vector<LaserBeam*> beams{};
    };

    void installEndpoint(const MapLaserEndpoint& endpoint, const Terrain& terrain);
    LaserSwitches addMissingBeams();
    void synchronize(LaserBeam& beam, LaserSwitches& switches);
    void updateTexture(const MapLaserEndpoint& endpoint);
    double remainingTime(const MapLaserEndpoint& endpoint) const { return state_.remainingByEndpoint().at(endpoint); }

    const WorldContext& context_;
    MapLaserTopology topology_;
    LaserFieldState state_;
    std::unordered_map<MapLaserEndpoint, LaserRuntimeEndpoint> endpoints_;
    std::map<MapLaserConnection, LaserBeam> beams_;
    std::unordered_map<const Node*, MapLaserEndpoint> endpointByNode_;
    std::unordered_map<const Node*, const LaserBeam*> beamByNode_;
    /// The endpoints whose beams may be out of date.
    std::set<MapLaserEndpoint> disrupted_;
    double presentationElapsedTime_ = 0;
};

}  // namespace vxm
