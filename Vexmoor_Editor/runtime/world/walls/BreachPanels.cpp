#include "Vexmoor_Editor/runtime/world/walls/BreachPanels.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"
#include "Vexmoor_Editor/runtime/world/walls/BreachPanelDissolve.h"

namespace vxm {
namespace {

/// A campaign can make its bullets so slow that they stand still.
Vector impactDirection(Vector velocity)
{
    constexpr Vector up{0, 1};
    return velocity.isFinite() && velocity.length() > 0 ? velocity : up;
}

}  // namespace

BreachPanels::BreachPanels(const WorldContext& context, Terrain& terrain) : context_(context), terrain_(terrain)
{
    std::set<MapCell> cells;
    for (const MapPlacement& placement : context.level.placements) {
        if (!placement.isBreachPanel())
            continue;
        const Terrain::Tile& tile = terrain.at(placement.cell());
        if (!tile.blocker) {
            fatal(fmt::format("Breach panel at {},{} requires a collidable static tile or autotile", placement.x,
                              placement.y));
        }
        tile.sprite->setColor(Color::black());
        breachPanelCellByNode_.emplace(tile.blocker.get(), placement.cell());
        cells.insert(placement.cell());
    }
    breachPanelFlickerSections_ = BreachPanelFlickerSection::sections(std::move(cells), context.grid.width);
}

std::optional<MapCell> BreachPanels::panelIn(const PhysicsContact& contact) const
{
    const MapCell* cell = lookupContact(breachPanelCellByNode_, contact);
    return cell ? std::optional(*cell) : std::nullopt;
}

void BreachPanels::advanceBreachPanelFlicker(double elapsed)
{
    require(std::isfinite(elapsed) && elapsed >= 0, "Breach-panel flicker requires a finite nonnegative elapsed time");
    for (BreachPanelFlickerSection& section : breachPanelFlickerSections_) {
        const double before = section.brightness();
        section.advance(elapsed);
        const double after = section.brightness();
        if (after == before)
            continue;
        for (const MapCell cell : section.cells()) {
            if (const auto& sprite = terrain_.at(cell).sprite)
                sprite->setColorBlendFactor(1 - after);
        }
    }
}

void BreachPanels::open(MapCell cell, Vector impactVelocity)
{
    const Terrain::Tile& tile = terrain_.at(cell);
    if (breachPanelCellByNode_.erase(tile.blocker.get()) == 0)
        fatal(fmt::format("Opening breach panel at {},{} requires a closed runtime panel", cell.x, cell.y));

    const auto dissolve = BreachPanelDissolve::makeSprite(tile.sprite->texture(), tile.sprite->position(),
                                                          impactDirection(impactVelocity), context_.grid.index(cell),
                                                          context_.campaign.shaders.breachPanelDissolve);
    terrain_.removeTile(cell);
    BreachPanelDissolve::start(dissolve, *context_.layers.debrisContainer);
}

}  // namespace vxm
