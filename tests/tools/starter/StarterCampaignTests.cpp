#include "VXMMapCore/diagnostics/MapDiagnostics.h"
#include "VXMMapCore/validation/CampaignPackageAdmission.h"
#include "tools/starter/StarterCampaign.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vxm::starter {
namespace {

/// Where the tank can get to, when a gate opens only once a key of its kind has been found.
std::set<MapCell> drivableCells(const MapLevel& level, const VXMMap& map)
{
    std::map<MapCell, const MapTile*> obstacles;
    for (const MapPlacement& placement : level.placements) {
        if (!placement.isBreachPanel())
            obstacles[placement.cell()] = map.tile(placement.tileID);
    }
    std::set<MapCell> reached{level.startCell};
    const auto isOpen = [&](MapCell cell) {
        const MapTile* tile = obstacles[cell];
        if (!tile || tile->source.kind != MapTileSource::Kind::keyWall)
            return !tile || !tile->isWall();
        return std::ranges::any_of(level.entities, [&](const MapEntityPlacement& entity) {
            return entity.isKey() && entity.id == tile->id && reached.contains(entity.cell);
        });
    };
    for (std::size_t known = 0; known != reached.size();) {
        known = reached.size();
        for (const auto [x, y] : reached) {
            for (const MapCell next : {MapCell{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                if (level.contains(next) && isOpen(next))
                    reached.insert(next);
            }
        }
    }
    return reached;
}

TEST(StarterCampaign, IsAdmittedWithoutErrorsOrWarnings)
{
    const auto admitted = CampaignPackageAdmission::admit(package());
    EXPECT_EQ(admitted.campaign.levels.size(), 6);
    for (const MapDiagnostic& finding : MapDiagnostics::diagnostics(admitted.campaign, admitted.imageDimensions()))
        ADD_FAILURE() << finding.message;
    EXPECT_EQ(admitted.campaign, campaign());
}

TEST(StarterCampaign, ShowsOffEveryKindOfThing)
{
    const VXMMap map = campaign();
    std::set<std::string_view> shown;
    for (const MapTile& tile : map.tiles)
        shown.insert(rawValue(tile.source.kind));
    for (const MapPowerup& powerup : map.powerups)
        shown.insert(rawValue(powerup.effect.kind));
    for (const MapMob& mob : map.mobs) {
        const MapMobArchetype archetype = map.persona(mob.personaID)->configuration.archetype;
        shown.insert(rawValue(archetype.kind()));
        if (const auto& mobile = archetype.mobile) {
            shown.insert({rawValue(mobile->initialState), rawValue(mobile->targetLossBehavior),
                          rawValue(mobile->movementStyle), rawValue(mobile->retreatPreference),
                          rawValue(mobile->retreatManeuver)});
        }
    }
    for (const MapLevel& level : map.levels) {
        for (const MapTrigger& trigger : level.triggers)
            shown.insert(rawValue(trigger.action.type()));
        for (const MapPlacement& placement : level.placements)
            shown.insert(rawValue(placement.role));
    }

    const auto expectAll = [&]<class Enum>(Enum) {
        for (const Enum value : allCases<Enum>())
            EXPECT_TRUE(shown.contains(rawValue(value))) << rawValue(value);
    };
    std::apply([&](auto... kinds) { (expectAll(kinds), ...); },
               std::tuple<MapTileSource::Kind, MapPowerupEffect::Kind, MapMobArchetype::Kind, MobInitialState,
                          MobTargetLossBehavior, MobMovementStyle, MobRetreatPreference, MobRetreatManeuver,
                          MapTriggerAction::ActionType, MapPlacementRole>());
    EXPECT_EQ(map.referencedSoundEffectIDs().size(), map.soundEffects.size());
}

// Admission lets the tank through every gate, so it would pass a key that lies behind its own.
TEST(StarterCampaign, EveryLevelCanBeClearedByAPoorShot)
{
    const VXMMap map = campaign();
    for (const MapLevel& level : map.levels) {
        SCOPED_TRACE(MapDiagnostics::levelLabel(level, map));
        const std::set<MapCell> drivable = drivableCells(level, map);
        EXPECT_TRUE(drivable.contains(level.exitCell.value()));

        Int energy = map.kestrix.energyCapacity;
        Int hitPoints = 0;
        for (const MapEntityPlacement& entity : level.entities) {
            EXPECT_TRUE(drivable.contains(entity.cell)) << entity.cell.x << "," << entity.cell.y;
            if (entity.isMob())
                hitPoints += map.mob(entity.id)->configuration.hitPoints;
            if (entity.isPowerup() && map.powerup(entity.id)->effect.kind == MapPowerupEffect::Kind::restoreEnergy)
                energy += std::min(map.powerup(entity.id)->effect.amount, map.kestrix.energyCapacity);
        }
        for (const MapTrigger& trigger : level.triggers) {
            for (const MapTriggerSpawn& spawn : trigger.action.spawns())
                hitPoints += map.mob(spawn.mobID)->configuration.hitPoints;
        }
        EXPECT_GE(energy, 3 * hitPoints);
    }
}

}  // namespace
}  // namespace vxm::starter
