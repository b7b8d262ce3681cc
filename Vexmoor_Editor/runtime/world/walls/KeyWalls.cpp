#include "Vexmoor_Editor/runtime/world/walls/KeyWalls.h"

#include "Platform/base/Fatal.h"
#include "Platform/scene/Path.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"
#include "Vexmoor_Editor/runtime/world/walls/BreachPanelDissolve.h"

#include <ranges>

namespace vxm {
namespace {

constexpr double motifZ = 1;
/// From a cell's centre to just outside its face.
constexpr double probeOffset = 0.55 * MapGrid::tileLength;
constexpr std::uint32_t seedFactor = 31;

bool isHorizontal(const MapKeyWallRun& run)
{
    return run.orientation == MapKeyWallOrientation::horizontal;
}

MapKeyWallTopology validatedTopology(const WorldContext& context)
{
    try {
        MapKeyWallTopology topology = keyWallTopology(context.level, context.campaign.map.tiles);
        require(topology.malformedRegions().empty(),
                "Opening walls must be straight horizontal or vertical runs without bends or branches");
        for (const MapKeyWallRun& run : topology.runs())
            require(run.cellCount() >= 2, "Opening walls must be at least 2 cells long");
        return topology;
    } catch (const MapKeyWallTopologyError& error) {
        fatal(fmt::format("Validated opening-wall topology failed: {}", error.what()));
    }
}

const TexturePtr& wallTexture(const PreparedKeyWallAssets& assets, const MapKeyWallRun& run, MapCell cell)
{
    switch (run.role(cell)) {
    case MapKeyWallCellRole::top: return isHorizontal(run) ? assets.horizontalLeft : assets.top;
    case MapKeyWallCellRole::middle: return isHorizontal(run) ? assets.horizontalMiddle : assets.middle;
    case MapKeyWallCellRole::bottom: return isHorizontal(run) ? assets.horizontalRight : assets.bottom;
    case MapKeyWallCellRole::singleton: break;
    }
    fatal("Validated opening-wall topology contains a singleton run");
}

}  // namespace

Vector keyWallContactSide(const MapKeyWallRun& run, Point tank, Point wall)
{
    const Vector offset = wall - tank;
    const bool isAlongY = isHorizontal(run) ? offset.dy != 0 : offset.dx == 0;
    return isAlongY ? Vector{0, std::copysign(1.0, offset.dy)} : Vector{std::copysign(1.0, offset.dx), 0};
}

KeyWalls::KeyWalls(const WorldContext& context) : context_(context)
{
    const MapKeyWallTopology topology = validatedTopology(context);
    for (const MapKeyWallRun& run : topology.runs())
        install(run);
}

void KeyWalls::install(const MapKeyWallRun& run)
{
    const auto* assets = context_.tileAssets<PreparedKeyWallAssets>(run.typeID);
    if (!assets)
        fatal(fmt::format("Prepared campaign is missing opening-wall assets for {}", run.typeID));

    const WorldLayers& layers = context_.layers;
    KeyWallRuntimeRun& wall = closedKeyWalls_[run];
    for (const MapCell cell : run.cells()) {
        const TexturePtr& texture = wallTexture(*assets, run, cell);
        wall.sprites.push_back(context_.addCellSprite(*layers.terrainProjectionMapNode, texture, cell));
        wall.blockers.push_back(addSolidRect(*layers.mapNode, context_.grid.square(cell), BodyMasks::keyWall));
        keyWallRunByNode_.emplace(wall.blockers.back().get(), Segment{run, cell});
    }
    wall.needsKey = context_.tiles.isKind(run.typeID, MapTileSource::Kind::keyWall);
    if (wall.needsKey)
        addMotif(run, assets->motif, wall);
}

void KeyWalls::addMotif(const MapKeyWallRun& run, const TexturePtr& texture, KeyWallRuntimeRun& wall) const
{
    const Vector across = isHorizontal(run) ? Vector{0, probeOffset} : Vector{probeOffset, 0};
    for (const auto& sprite : wall.sprites) {
        wall.visibilityProbePositions.push_back(sprite->position() - across);
        wall.visibilityProbePositions.push_back(sprite->position() + across);
    }

    wall.motif = context_.layers.keyWallMotifContainer->add<SpriteNode>(texture, wall.sprites.front()->size());
    wall.motif->setPosition(mix(wall.sprites.front()->position(), wall.sprites.back()->position(), 0.5));
    wall.motif->setZPosition(motifZ);
    wall.motif->setHidden(true);
    wall.sprites.push_back(wall.motif);
}

std::set<MapCell> KeyWalls::closedKeyWallCells() const
{
    std::set<MapCell> cells;
    for (const Segment& segment : std::views::values(keyWallRunByNode_))
        cells.insert(segment.cell);
    return cells;
}

std::set<MapCell> KeyWalls::openTouchedWalls(std::span<const PhysicsContact> contacts, KeyInventory& keys)
{
    std::map<MapKeyWallRun, Vector> directions;
    for (const PhysicsContact& contact : contacts) {
        // A laser can have destroyed the tank earlier in the same step.
        const NodePtr tank = liveNode(contact, PhysicsCategory::tank);
        if (const Segment* segment = tank ? lookupContact(keyWallRunByNode_, contact) : nullptr) {
            directions[segment->run] =
                keyWallContactSide(segment->run, tank->position(), context_.grid.scenePosition(segment->cell));
        }
    }

    std::set<MapCell> opened;
    for (const auto& [run, direction] : directions) {
        if (closedKeyWalls_.at(run).needsKey && !keys.spend(run.typeID))
            continue;
        open(run, direction);
        for (const MapCell cell : run.cells())
            opened.insert(cell);
    }
    return opened;
}

void KeyWalls::open(const MapKeyWallRun& run, Vector direction)
{
    const KeyWallRuntimeRun wall = std::move(closedKeyWalls_.extract(run).mapped());
    std::uint32_t seed = seedFactor * static_cast<std::uint32_t>(context_.grid.index({run.minX, run.minY}));
    for (const auto& sprite : wall.sprites) {
        const auto dissolve = BreachPanelDissolve::makeSprite(sprite->texture(), sprite->position(), direction, seed++,
                                                              context_.campaign.shaders.breachPanelDissolve);
        BreachPanelDissolve::start(dissolve, *context_.layers.debrisContainer);
        sprite->removeFromParent();
    }
    for (const NodePtr& blocker : wall.blockers) {
        keyWallRunByNode_.erase(blocker.get());
        blocker->removeFromParent();
    }
}

void KeyWalls::updateKeyWallMotifVisibility(const std::vector<Point>& sightPolygon)
{
    if (closedKeyWalls_.empty())
        return;
    const Path path = Path::polygon(sightPolygon);
    const std::optional<Rect> bounds = path.bounds();
    require(bounds.has_value(), "Key-wall motif visibility requires a line-of-sight path");

    const auto isSeen = [&](Point probe) { return bounds->contains(probe) && path.contains(probe); };
    for (const KeyWallRuntimeRun& wall : std::views::values(closedKeyWalls_)) {
        if (wall.motif)
            wall.motif->setHidden(std::ranges::none_of(wall.visibilityProbePositions, isSeen));
    }
}

}  // namespace vxm
