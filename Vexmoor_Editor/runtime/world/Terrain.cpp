#include "Vexmoor_Editor/runtime/world/Terrain.h"

#include "Platform/base/Fatal.h"
#include "VXMMapCore/geometry/CellNeighbours.h"
#include "Vexmoor_Editor/runtime/world/Backdrop.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

#include <array>

namespace vxm {
namespace {

/// The way to a neighbour, and that neighbour's link back.
struct Adjacency {
    CellStep step;
    Int linkBack = 0;
};

constexpr std::array<Adjacency, 4> adjacencies{{{{-1, 0}, MapAutotileConnections::right},
                                                {{1, 0}, MapAutotileConnections::left},
                                                {{0, -1}, MapAutotileConnections::down},
                                                {{0, 1}, MapAutotileConnections::up}}};

template <class Assets>
const Assets& requiredAssets(const WorldContext& context, Identifier tileID)
{
    if (const Assets* assets = context.tileAssets<Assets>(tileID))
        return *assets;
    if (!context.campaign.tileAssets.contains(tileID))
        fatal(fmt::format("Prepared campaign is missing assets for tile {}", tileID));
    fatal(fmt::format("Prepared campaign tile assets do not match tile source {}", tileID));
}

}  // namespace

Terrain::Terrain(const WorldContext& context) : context_(context), tiles_(context.grid.cellCount())
{
    installBackdrop(context);

    const PhysicsBodyPtr edge = PhysicsBody::boundary(context.grid.mapRect());
    BodyMasks::worldEdge.applyTo(*edge);
    context.layers.mapNode->add()->setPhysicsBody(edge);

    const MapAutotileResolver resolver(context.level.placements);
    for (const MapPlacement& placement : context.level.placements)
        install(placement, resolver);
}

void Terrain::install(const MapPlacement& placement, const MapAutotileResolver& resolver)
{
    const MapTile* definition = context_.tiles.find(placement.tileID);
    if (!definition)
        fatal(fmt::format("Map is missing tile definition {}", placement.tileID));
    Tile& tile = tiles_.at(context_.grid.index(placement.cell()));
    if (tile.sprite)
        fatal(fmt::format("Map contains multiple tile placements at {},{}", placement.x, placement.y));

    TexturePtr texture;
    switch (definition->source.kind) {
    case MapTileSource::Kind::staticTile:
        texture = requiredAssets<PreparedStaticTileAssets>(context_, placement.tileID).texture;
        break;
    case MapTileSource::Kind::autotile:
        tile.variants = &requiredAssets<PreparedAutotileAssets>(context_, placement.tileID);
        tile.connections = resolver.connections(placement);
        texture = (*tile.variants)[tile.connections];
        break;
    case MapTileSource::Kind::laser:
        texture = requiredAssets<PreparedLaserAssets>(context_, placement.tileID).block;
        break;
    case MapTileSource::Kind::keyWall:
    case MapTileSource::Kind::touchWall: return;
    }

    const WorldLayers& layers = context_.layers;
    tile.sprite = context_.addCellSprite(*layers.terrainProjectionMapNode, std::move(texture), placement.cell());
    if (definition->canBeBreachPanel())
        tile.blocker = addSolidRect(*layers.mapNode, context_.grid.square(placement.cell()), BodyMasks::blocker);
}

std::set<MapCell> Terrain::staticBlockedCells() const
{
    std::set<MapCell> cells;
    for (std::size_t index = 0; index < tiles_.size(); ++index) {
        if (tiles_[index].blocker)
            cells.insert(cells.end(), context_.grid.cell(index));
    }
    return cells;
}

void Terrain::removeTile(MapCell cell)
{
    const Tile removed = std::exchange(tiles_.at(context_.grid.index(cell)), {});
    if (removed.sprite)
        removed.sprite->removeFromParent();
    if (removed.blocker)
        removed.blocker->removeFromParent();

    for (const auto& [step, linkBack] : adjacencies) {
        const MapCell next = *neighbour(cell, step);
        if (!context_.grid.contains(next))
            continue;
        Tile& tile = tiles_[context_.grid.index(next)];
        if (tile.connections.contains(linkBack)) {
            tile.connections.rawValue &= ~linkBack;
            tile.sprite->setTexture((*tile.variants)[tile.connections]);
        }
    }
}

}  // namespace vxm
