#include "tests/support/EnemyArena.h"

#include <stdexcept>

namespace vxm::test {
namespace {

constexpr double cell = MapGrid::tileLength;

MobileMobRuntimeConfiguration randomChassis(double firingRange, RandomGenerator& generator)
{
    const auto maneuver = generator.pick(allCases<MobRetreatManeuver>());
    return {
        .initialState = generator.chance(0.8) ? MobInitialState::patrol : MobInitialState::idle,
        .targetLossBehavior = generator.pick(allCases<MobTargetLossBehavior>()),
        .movementStyle = generator.pick(allCases<MobMovementStyle>()),
        .patrolRadius = cell * static_cast<double>(generator.integer(2, 10)),
        .patrolDwell = generator.uniform(0, 1.5),
        .giveUpTime = generator.uniform(0, 3),
        .patrolSpeed = cell * generator.uniform(1, 4),
        .chaseSpeed = cell * generator.uniform(2, 7),
        .standoffDistance = firingRange * generator.uniform(0, 0.8),
        .retreatPreference = generator.pick(allCases<MobRetreatPreference>()),
        .retreatManeuver = maneuver,
        .fireWhileRetreating = maneuver == MobRetreatManeuver::reverse && generator.chance(0.7),
        .reverseSpeed = cell * generator.uniform(1, 4),
        .visionHalfAngle = radians(generator.uniform(30, 180)),
        .turnRate = radians(generator.uniform(90, 540)),
    };
}

}  // namespace

MobRuntimeConfiguration turretPersona()
{
    return {.hitPoints = 3,
            .visionDistance = 10 * cell,
            .acquisitionDelay = 0.5,
            .firingRange = 8 * cell,
            .fireInterval = 1.2,
            .hitboxRadius = 8};
}

MobRuntimeConfiguration brawlerPersona()
{
    MobRuntimeConfiguration persona = turretPersona();
    persona.archetype.mobile = MobileMobRuntimeConfiguration{
        .patrolRadius = 4 * cell,
        .patrolDwell = 1,
        .giveUpTime = 2,
        .patrolSpeed = 2 * cell,
        .chaseSpeed = 4 * cell,
        .retreatPreference = MobRetreatPreference::never,
        .reverseSpeed = 3 * cell,
        .visionHalfAngle = radians(60),
        .turnRate = radians(180),
    };
    return persona;
}

MobRuntimeConfiguration patrollerPersona()
{
    MobRuntimeConfiguration persona = brawlerPersona();
    chassisOf(persona).initialState = MobInitialState::patrol;
    return persona;
}

MobRuntimeConfiguration cowardPersona()
{
    MobRuntimeConfiguration persona = brawlerPersona();
    MobileMobRuntimeConfiguration& chassis = chassisOf(persona);
    chassis.standoffDistance = 6 * cell;
    chassis.retreatPreference = MobRetreatPreference::eager;
    return persona;
}

MobRuntimeConfiguration kiterPersona()
{
    MobRuntimeConfiguration persona = cowardPersona();
    MobileMobRuntimeConfiguration& chassis = chassisOf(persona);
    chassis.retreatManeuver = MobRetreatManeuver::reverse;
    chassis.fireWhileRetreating = true;
    return persona;
}

MobRuntimeConfiguration randomPersona(RandomGenerator& generator)
{
    MobRuntimeConfiguration persona = turretPersona();
    persona.firingRange = cell * generator.uniform(2, 8);
    persona.visionDistance = persona.firingRange + cell * generator.uniform(0, 6);
    persona.acquisitionDelay = generator.uniform(0, 1);
    persona.fireInterval = generator.uniform(0.3, 2);
    persona.spread = radians(generator.uniform(0, 15));
    if (generator.chance(0.85))
        persona.archetype.mobile = randomChassis(persona.firingRange, generator);
    return persona;
}

MobileMobRuntimeConfiguration& chassisOf(MobRuntimeConfiguration& persona)
{
    if (!persona.archetype.mobile)
        throw std::logic_error("A turret persona has no chassis");
    return *persona.archetype.mobile;
}

void wallWithGapBesideTurret(EnemyArena& arena, MapCell turret)
{
    const MapGrid& grid = arena.grid();
    std::vector<MapCell> wall;
    for (Int y = 0; y < grid.height; ++y) {
        if (y != grid.height / 2)
            wall.push_back({grid.width / 2, y});
    }
    arena.world.setSolidCells(wall);
    arena.world.rebuildNavigationGraph();
    MobRuntimeConfiguration blind = turretPersona();
    blind.visionDistance = 1;
    arena.add(blind, turret);
}

std::set<MapCell> wallsOf(std::initializer_list<std::string_view> rows)
{
    std::set<MapCell> walls;
    MapCell place;
    for (const std::string_view row : rows) {
        for (place.x = 0; place.x < std::ssize(row); ++place.x) {
            if (row[place.x] == '#')
                walls.insert(place);
        }
        ++place.y;
    }
    return walls;
}

std::set<MapCell> randomWalls(MapGrid grid, double density, RandomGenerator& generator)
{
    std::set<MapCell> walls;
    while (static_cast<double>(walls.size()) < density * static_cast<double>(grid.cellCount())) {
        MapCell place = grid.cell(generator.next(grid.cellCount()));
        Int& along = generator.chance(0.5) ? place.x : place.y;
        for (Int length = generator.integer(1, 6); length > 0 && grid.contains(place); --length, ++along)
            walls.insert(place);
    }
    return walls;
}

EnemyArena::EnemyArena(MapGrid grid, std::set<MapCell> walls, std::uint64_t seed)
    : world(grid), controller(RandomGenerator(seed))
{
    setWalls(std::move(walls));
}

void EnemyArena::setWalls(std::set<MapCell> walls, const std::set<MapCell>& glass)
{
    walls_ = std::move(walls);
    std::vector<MapCell> solid(walls_.begin(), walls_.end());
    solid.insert(solid.end(), glass.begin(), glass.end());
    world.setSolidCells(solid);
    world.setSightTopology(std::make_shared<MapSightTopology>(grid().width, grid().height, walls_));
    world.rebuildNavigationGraph();
    controller.invalidateStaticEnvironment(enemies);
}

Enemy& EnemyArena::add(const MobRuntimeConfiguration& configuration, MapCell cell, double heading)
{
    return enemies.emplace_back(EnemyID{std::ssize(enemies) + 1}, "mob", configuration, grid().scenePosition(cell),
                                heading);
}

Enemy& EnemyArena::addTraveling(MapCell cell, Point destination)
{
    Enemy& enemy = add(patrollerPersona(), cell);
    enemy.behavior = EnemyPatrolState{EnemyPatrolState::Traveling{destination}};
    return enemy;
}

const EnemyPatrolState::Traveling* travelingLeg(const Enemy& enemy)
{
    const auto* patrol = enemy.behaviorAs<EnemyPatrolState>();
    return patrol ? std::get_if<EnemyPatrolState::Traveling>(&patrol->leg) : nullptr;
}

void EnemyArena::populate(std::size_t count, RandomGenerator& generator)
{
    std::set<MapCell> cells;
    while (cells.size() < count)
        cells.insert(randomOpenCell(generator));
    for (const MapCell place : cells) {
        const double heading = generator.uniform(-3, 3);
        add(randomPersona(generator), place, heading);
    }
}

MapCell EnemyArena::randomOpenCell(RandomGenerator& generator) const
{
    for (;;) {
        const MapCell place = grid().cell(generator.next(grid().cellCount()));
        if (world.navGraph()->hasNode(place))
            return place;
    }
}

EnemyAITickResult EnemyArena::think(double deltaTime)
{
    return controller.update(enemies, target, world, &workCounters, time, deltaTime);
}

void EnemyArena::move()
{
    for (Enemy& enemy : enemies)
        enemy.body.position += enemy.body.velocity * tickDuration;
    time += tickDuration;
}

EnemyAITickResult EnemyArena::tick()
{
    EnemyAITickResult result = think();
    move();
    return result;
}

WanderingTarget::WanderingTarget(EnemyArena& arena, RandomGenerator& generator) : arena_(arena), generator_(generator)
{
    arena.target = {.position = arena.grid().scenePosition(arena.randomOpenCell(generator))};
}

void WanderingTarget::advance()
{
    constexpr double speed = 4 * cell;
    constexpr double radius = 7;
    auto& [position, velocity] = arena_.target;
    const Point next = position + velocity * EnemyArena::tickDuration;
    const bool isClear = arena_.world.enemyMovementClearance(position, next, radius);
    if (isClear)
        position = next;
    if (!isClear || generator_.chance(0.02))
        velocity = Vector::fromAngle(generator_.uniform(-pi, pi)) * (generator_.chance(0.2) ? 0 : speed);
}

}  // namespace vxm::test
