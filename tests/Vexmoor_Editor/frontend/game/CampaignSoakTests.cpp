// Campaigns made by a seeded generator, with values at the edges of what admission accepts, go through admission and
// preparation; each that passes is played by random keys, clicks and controller input through every screen of the
// game. A stop ends the whole test binary; a value that is not finite must never reach the scene graph.
//
// VXM_SOAK_ITERATIONS sets how many campaigns to make, VXM_SOAK_SEED the first seed, and VXM_SOAK_SECONDS the
// simulated play of each campaign (a long run wants 1,000 campaigns of 60 seconds).

#include "Platform/base/Error.h"
#include "Platform/base/Random.h"
#include "Platform/input/InputDevices.h"
#include "VXMMapCore/validation/CampaignPackageAdmission.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSlotDataStore.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignSlotRepository.h"
#include "Vexmoor_Editor/frontend/campaign/LevelSummary.h"
#include "Vexmoor_Editor/frontend/game/GameSceneFactory.h"
#include "Vexmoor_Editor/frontend/game/SilentPresentationFeedback.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"
#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"
#include "Vexmoor_Editor/runtime/overlay/GameOverlayScene.h"
#include "Vexmoor_Editor/runtime/rules/CampaignClock.h"
#include "tests/support/GameplayStage.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/SoakSettings.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vxm::test {
namespace {

/// Picks values at the edges of what admission accepts, and a few ordinary ones between them.
class ExtremeCampaignMaker {
public:
    static constexpr std::size_t maximumEnemyCount = 192;

    explicit ExtremeCampaignMaker(RandomGenerator& random) : random_(random) {}

    VXMMap make()
    {
        std::vector<MapLevel> levels;
        for (std::uint64_t count = 1 + random_.next(3), index = 0; index < count; ++index)
            levels.push_back(level());
        VXMMap map = playableCampaign(std::move(levels));
        tank(map.kestrix);
        // Each mob has a persona of its own; admission wants the firing range within sight, and the stand-off
        // within the firing range.
        for (std::size_t index = 0; index < map.mobs.size(); ++index) {
            MapMobPersonaConfiguration& persona = map.personas.edit()[index].configuration;
            MapMobDefinitionConfiguration& mob = map.mobs.edit()[index].configuration;
            behaviour(persona);
            combat(mob);
            mob.firingRange = persona.visionDistance * pick({0.001, 0.5, 1.0});
            if (persona.archetype.mobile)
                persona.archetype.mobile->standoffDistance = mob.firingRange * pick({0.0, 0.5, 0.999});
        }
        return map;
    }

private:
    template <class T>
    T pick(std::initializer_list<T> values)
    {
        return random_.pick(values);
    }

    void tank(KestrixConfiguration& tank)
    {
        constexpr Int headroom = 16;
        tank.healthCapacity = pick<Int>({1, 2, 10, 999, intMax - headroom});
        tank.energyCapacity = pick<Int>({1, 5, 1000, intMax - headroom});
        tank.forwardSpeed = pick({0.001, 0.5, 4.3, 4.5, 60.0, 1e6, 1e150});
        tank.reverseSpeed = pick({0.001, 3.0, 60.0, 1e6, 1e150});
        tank.turnSpeed = pick({0.001, 1.0, 180.0, 1e5, 1e300});
        tank.throttleRampDuration = pick({1e-9, 0.15, 10.0, 1e9});
        // Four upgrade tiers take 0.2 seconds off, which must leave it positive.
        tank.fireInterval = pick({0.2000001, 0.21, 0.4, 1.0, 600.0, 1e9});
        tank.projectileDamage = pick<Int>({1, 3, intMax - headroom});
        tank.projectileSpeed = pick({0.001, 18.0, 1e4, 1e150});
        tank.collisionRadius = pick({0.001, 0.4375, 0.5, 2.0, 64.0});
    }

    void combat(MapMobDefinitionConfiguration& mob)
    {
        mob.hitPoints = pick<Int>({1, 3, 100000, intMax});
        mob.fireInterval = pick({1e-6, 0.05, 1.2, 1e6});
        mob.spreadDegrees = pick({0.0, 22.5, 45.0});
        mob.hitboxRadius = pick({0.001, 0.4375, 3.0, 64.0});
    }

    void behaviour(MapMobPersonaConfiguration& persona)
    {
        persona.visionDistance = pick({0.01, 10.0, 300.0, 1e7});
        persona.acquisitionDelay = pick({0.0, 0.5, 1e6});
        if (!persona.archetype.mobile)
            return;
        MapMobileMobConfiguration& mobile = *persona.archetype.mobile;
        mobile.initialState = random_.chance(0.5) ? MobInitialState::idle : MobInitialState::patrol;
        mobile.targetLossBehavior =
            random_.chance(0.5) ? MobTargetLossBehavior::investigate : MobTargetLossBehavior::returnToPost;
        mobile.movementStyle =
            pick({MobMovementStyle::cautious, MobMovementStyle::ordinary, MobMovementStyle::reckless});
        mobile.retreatPreference = pick({MobRetreatPreference::never, MobRetreatPreference::reluctant,
                                         MobRetreatPreference::normal, MobRetreatPreference::eager});
        mobile.retreatManeuver = random_.chance(0.5) ? MobRetreatManeuver::reverse : MobRetreatManeuver::turnAndDrive;
        mobile.fireWhileRetreating = mobile.retreatManeuver == MobRetreatManeuver::reverse && random_.chance(0.5);
        mobile.patrolRadius = pick({0.0, 1.0, 4.0, 100.0, 1e6});
        mobile.patrolDwell = pick({0.0, 1.0, 1e6});
        mobile.giveUpTime = pick({0.0, 3.0, 1e6});
        mobile.patrolSpeed = pick({0.001, 2.0, 100.0, 1e6});
        mobile.chaseSpeed = pick({0.001, 3.0, 100.0, 1e6});
        mobile.reverseSpeed = pick({0.001, 2.0, 100.0, 1e6});
        mobile.visionConeDegrees = pick<Int>({1, 120, 359, 360});
        mobile.turnRate = pick({0.001, 180.0, 1e6});
    }

    /// From a corridor of a few cells to the largest area, with as many enemies and obstacles as it can hold.
    MapLevel level()
    {
        const Int width = pick<Int>({4, 5, 12, 40, 128});
        const Int height = std::min<Int>(pick<Int>({3, 4, 9, 40, 128}), 16384 / width);
        const double crowd = pick({0.0, 0.05, 0.2});
        std::vector<std::string> rows(height, std::string(width, '.'));
        for (Int y = 0; y < height; ++y) {
            for (Int x = 0; x < width; ++x) {
                const bool isBorder = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                rows[y][x] = isBorder ? '#' : interiorSymbol(crowd);
            }
        }
        // As many enemies as the AI is built to serve in one level; thousands would make every frame crawl.
        std::size_t enemies = 0;
        for (std::string& row : rows) {
            for (char& symbol : row)
                if ((symbol == 'c' || symbol == 't') && ++enemies > maximumEnemyCount)
                    symbol = '.';
        }
        // A wall across the middle, with a breach panel in it; floor on both sides of the panel.
        const Int wallRow = height >= 5 && random_.chance(0.5) ? height / 2 : 0;
        if (wallRow != 0) {
            const Int panel = 1 + static_cast<Int>(random_.next(width - 2));
            rows[wallRow] = std::string(width, '#');
            rows[wallRow][panel] = 'B';
            rows[wallRow - 1][panel] = rows[wallRow + 1][panel] = '.';
            const Int gap = 1 + (panel + width / 2) % (width - 2);
            if (std::abs(gap - panel) > 1)
                rows[wallRow][gap] = '.';
        }
        // Key walls and touch walls, each a short run of floor turned into wall.
        for (std::uint64_t count = random_.next(4), index = 0; index < count && width >= 6 && height >= 3; ++index) {
            const Int y = 1 + static_cast<Int>(random_.next(height - 2));
            const Int x = 1 + static_cast<Int>(random_.next(width - 4));
            const char wall = random_.chance(0.5) ? 'D' : 'G';
            if (rows[y].substr(x, 2) == "..")
                rows[y][x] = rows[y][x + 1] = wall;
        }
        // Every cell inside the border but off the middle wall: at least two, even in the smallest level.
        std::vector<MapCell> interior;
        for (Int y = 1; y + 1 < height; ++y) {
            for (Int x = 1; x + 1 < width && y != wallRow; ++x)
                interior.push_back({x, y});
        }
        random_.shuffle(interior);
        rows[interior[0].y][interior[0].x] = 'S';
        rows[interior[1].y][interior[1].x] = 'E';

        MapLevel level = drawnLevel({rows.begin(), rows.end()});
        level.id = Uuid::random(random_);
        level.parTime = pick({0.001, 30.0, 1e9});
        level.survivorCount = pick<Int>({1, 1000, intMax});
        // Triggers and their spawns take bare floor, away from the start and the exit.
        std::vector<MapCell> away;
        for (const MapCell cell : interior)
            if (rows[cell.y][cell.x] == '.')
                away.push_back(cell);
        std::size_t nextCell = 0;
        const auto freshCell = [&] { return away[nextCell++ % away.size()]; };
        if (away.size() < 40)
            return level;
        for (std::uint64_t count = random_.next(5), index = 0; index < count; ++index) {
            MapTrigger trigger{Uuid::random(random_),
                               {freshCell()},
                               MapTriggerAction::managerMessage(pick<std::string>({"A", "KEYS OPEN THE DOORS."}))};
            if (random_.chance(0.6)) {
                std::vector<MapTriggerSpawn> spawns;
                for (std::uint64_t spawn = 0, spawnCount = 1 + random_.next(8); spawn < spawnCount; ++spawn)
                    spawns.push_back({random_.chance(0.5) ? "chaser" : "turret", freshCell()});
                trigger.action = MapTriggerAction::enemySpawns(std::move(spawns));
            }
            level.triggers.edit().push_back(std::move(trigger));
        }
        return level;
    }

    char interiorSymbol(double crowd)
    {
        if (!random_.chance(crowd + 0.05))
            return '.';
        return pick({'#', ',', ',', 'L', 'k', 'c', 'c', 'c', 't', 't', 'h', 'u', 'F'});
    }

    RandomGenerator& random_;
};

/// What `admit` made of a campaign.
enum class Outcome { refusedOnAdmission, refusedOnPreparation, played };

/// Every node that is shown or may be: a value that is not finite would poison the whole frame.
void expectFinite(const Node& node, const std::string& scene)
{
    const std::array values{node.position().x, node.position().y, node.zPosition(), node.zRotation(),
                            node.xScale(),     node.yScale(),     node.alpha(),     node.speed()};
    if (!std::ranges::all_of(values, [](double value) { return std::isfinite(value); }))
        ADD_FAILURE() << fmt::format("'{}' in the {} holds a value that is not finite", node.name(), scene);
    for (const NodePtr& child : node.children())
        expectFinite(*child, scene);
}

/// Plays one screen after another on a stage of its own, with random input, and makes each screen again whenever
/// it is left.
class RandomPlayer {
public:
    RandomPlayer(PreparedCampaignPtr campaign, RandomGenerator& random)
        : campaign_(std::move(campaign)), random_(random)
    {
        stage_.host()->installPresentationFeedback(silentPresentationFeedbackFactory(), campaign_->shaders,
                                                   feedbackPreferences_);
        stage_.renderer().setTerminalFont(campaign_->terminalFont);
        const std::shared_ptr<PresentationSoundPlaying> sounds = stage_.host()->soundPlayer();
        services_.emplace(
            sounds, sounds, sounds, feedbackPreferences_,
            std::make_shared<InMemoryRenderQualityPreferencesController>(RenderQualityConfiguration{}, 4));
        factory_.setGameplayGenerators([this] { return RandomGenerator(random_.next()); });
    }

    ~RandomPlayer() { stage_.host()->teardownPresentation(); }

    void playEveryScreen(double seconds)
    {
        // Gameplay gets half the time, as it holds the most; the other screens share the rest.
        constexpr double screenCount = 10;
        const double share = seconds / 2 / (screenCount - 1);
        const CampaignSceneFactory::Materials materials{*campaign_, *services_};
        const auto leave = [this] { isLeft_ = true; };
        play("start menu", share, [&] { return factory_.makeStartMenu(materials, {leave, leave, leave}).screen; });
        play("records", share, [&] {
            return factory_
                .makeCampaignSlots(materials, slots_.summaries(campaign_->map),
                                   [&](CampaignSlotCommand) { isLeft_ = true; })
                .screen;
        });
        play("config", share, [&] { return factory_.makeConfig(materials, leave); });
        play("about", share, [&] { return factory_.makeAbout(materials, leave); });
        play("gameplay", seconds / 2, [&] { return gameplay(); });
        play("summary", share, [&] { return factory_.makeLevelSummary(materials, summary(), leave); });
        play("briefing", share,
             [&] { return factory_.makeBriefing(materials, random_.pick(campaign_->map.levels), leave); });
        play("shop", share, [&] {
            return factory_.makeUpgrades(materials, upgrades(), pick<Int>({0, 1, 3, 40, 1000}),
                                         [&](const UpgradeSet&) { isLeft_ = true; });
        });
        play("game over", share, [&] { return factory_.makeGameOver(materials, leave); });
        play("win", share, [&] { return factory_.makeWin(materials, "RESTART", leave); });
    }

private:
    template <class T>
    T pick(std::initializer_list<T> values)
    {
        return random_.pick(values);
    }

    /// An attempt at any level, with any upgrades, late or early in the campaign.
    CampaignSceneFactory::Screen gameplay()
    {
        host_ = std::make_shared<RecordingGameplayHost>(
            campaign_, GameplaySetup{.levelIndex = random_.next(campaign_->map.levels.size()),
                                     .upgrades = upgrades(),
                                     .campaignElapsedTime = pick({0.0, 100.0, CampaignClock::window - 5})});
        return factory_.makeGameplay(host_);
    }

    LevelSummary summary()
    {
        const Int enemies = pick<Int>({0, 1, 16, 100000});
        return {pick({0.001, 30.0, 1e9}), pick({0.0, 12.5, 1e6}), static_cast<Int>(random_.next(enemies + 1)), enemies,
                pick<Int>({0, 1, 7, 100000})};
    }

    /// Owned tiers always include those below them.
    UpgradeSet upgrades()
    {
        UpgradeSet set;
        for (const UpgradeTrack track : allCases<UpgradeTrack>()) {
            for (Int tier = 1, top = random_.integer(0, maximumTier(track)); tier <= top; ++tier)
                set.insert({track, tier});
        }
        return set;
    }

    void play(std::string_view name, double seconds, const std::function<CampaignSceneFactory::Screen()>& make)
    {
        SCOPED_TRACE(name);
        const double end = stage_.clock().now() + seconds;
        std::size_t frame = 0;
        isLeft_ = true;
        while (stage_.clock().now() < end) {
            if ((isLeft_ || (host_ && !host_->outcomes.empty())) && !stage_.renderer().isChangingPresentation()) {
                isLeft_ = false;
                host_.reset();
                stage_.show(make()->scenePresentation());
            }
            act();
            if (++frame % 15 == 0)
                checkScenes(name);
        }
        checkScenes(name);
        releaseAll();
        stage_.settle();
    }

    /// One frame of input, or a few: driving keys held for a while, menu keys tapped as people do, and sometimes a
    /// controller or a click.
    void act()
    {
        static constexpr std::array drivingKeys{
            PresentationKey::w,         PresentationKey::a,          PresentationKey::s,
            PresentationKey::d,         PresentationKey::upArrow,    PresentationKey::downArrow,
            PresentationKey::leftArrow, PresentationKey::rightArrow, PresentationKey::space};
        static constexpr std::array menuKeys{
            PresentationKey::returnOrEnter, PresentationKey::escape,    PresentationKey::f1,
            PresentationKey::upArrow,       PresentationKey::downArrow, PresentationKey::space};
        // A paused game gets the menu keys of someone who wants to go on; a running one, mostly the driving keys.
        const auto game = stage_.content<GameScene>();
        const bool isPaused = game && !game->overlayScene()->isGameplayRunning();
        const std::uint64_t roll = random_.next(24);
        switch (isPaused && roll < 3 ? 3 : game && roll == 3 && random_.chance(0.75) ? 0 : roll) {
        case 0:
        case 1:
        case 2: {
            const std::size_t key = random_.next(drivingKeys.size());
            held_[key] = !held_[key];
            stage_.hold(drivingKeys[key], held_[key]);
            break;
        }
        case 3: {
            const PresentationKey key = random_.pick(menuKeys);
            stage_.hold(key);
            for (std::uint64_t frames = random_.next(3); frames > 0; --frames)
                stage_.step();
            stage_.hold(key, false);
            break;
        }
        case 4: {
            const auto axis = [&] { return static_cast<float>(random_.uniform(-1, 1)); };
            stage_.holdGamepad({.dpad = {random_.chance(0.3) ? axis() : 0, random_.chance(0.3) ? axis() : 0},
                                .leftThumbstick = {axis(), axis()},
                                .buttonA = random_.chance(0.3),
                                .buttonB = random_.chance(0.2),
                                .buttonMenu = random_.chance(0.05),
                                .leftShoulder = random_.chance(0.2),
                                .rightShoulder = random_.chance(0.2),
                                .leftTrigger = static_cast<float>(random_.unit()),
                                .rightTrigger = static_cast<float>(random_.unit())});
            break;
        }
        case 5: {
            if (const auto scene = stage_.renderer().currentPointerReceiver()) {
                const Size size = scene->size();
                stage_.click({random_.uniform(0, size.width), random_.uniform(0, size.height)});
            } else
                stage_.step();
            break;
        }
        case 6:
            if (random_.chance(0.2)) {
                releaseAll();
                break;
            }
            [[fallthrough]];
        default: stage_.step();
        }
    }

    void releaseAll()
    {
        for (std::size_t key = 0; key < held_.size(); ++key)
            held_[key] = false;
        InputDevices::shared().keyboard().releaseAll();
        for (const PresentationKey key :
             {PresentationKey::w, PresentationKey::a, PresentationKey::s, PresentationKey::d, PresentationKey::upArrow,
              PresentationKey::downArrow, PresentationKey::leftArrow, PresentationKey::rightArrow,
              PresentationKey::space})
            stage_.input().keyUp(key);
        stage_.holdGamepad({});
    }

    void checkScenes(std::string_view name) const
    {
        if (const ScenePresentation* presentation = stage_.renderer().activePresentation()) {
            for (const auto& scene : {presentation->contentScene(), presentation->gameplayTerrainScene(),
                                      presentation->overlayScene(), presentation->supplementalOverlayScene()})
                if (scene)
                    expectFinite(*scene, std::string(name));
        }
    }

    PreparedCampaignPtr campaign_;
    RandomGenerator& random_;
    MenuStage stage_;
    const std::shared_ptr<InMemoryFeedbackPreferencesController> feedbackPreferences_ =
        std::make_shared<InMemoryFeedbackPreferencesController>();
    /// Once the feedback is installed, which makes the sound players.
    std::optional<GameServices> services_;
    GameSceneFactory factory_{std::make_shared<InertAboutURLOpener>()};
    CampaignSlotRepository slots_{std::make_shared<InMemoryCampaignSlotDataStore>()};
    std::shared_ptr<RecordingGameplayHost> host_;
    std::array<bool, 9> held_{};
    bool isLeft_ = true;
};

Outcome admitAndPlay(const VXMMap& map, RandomGenerator& random, double seconds)
{
    const VXMWAD wad = playablePackage(map);
    try {
        CampaignPackageAdmission::admit(wad);
    } catch (const Error&) {
        return Outcome::refusedOnAdmission;
    }
    PreparedCampaignPtr campaign;
    try {
        campaign = prepared(wad);
    } catch (const Error&) {
        return Outcome::refusedOnPreparation;
    }
    RandomPlayer(campaign, random).playEveryScreen(seconds);
    return Outcome::played;
}

TEST(CampaignSoak, ExtremeCampaignsArePlayedThroughEveryScreen)
{
    const std::uint64_t iterations = environmentNumber("VXM_SOAK_ITERATIONS", 8);
    const std::uint64_t firstSeed = environmentNumber("VXM_SOAK_SEED", 1);
    const double seconds = static_cast<double>(environmentNumber("VXM_SOAK_SECONDS", 20));

    std::map<Outcome, int> outcomes;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + iterations; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        RandomGenerator random(seed);
        const VXMMap map = ExtremeCampaignMaker(random).make();
        ++outcomes[admitAndPlay(map, random, seconds)];
        if (HasFailure())
            break;
    }
    RecordProperty("outcomes", fmt::format("admission refused {}, preparation refused {}, played {}",
                                           outcomes[Outcome::refusedOnAdmission],
                                           outcomes[Outcome::refusedOnPreparation], outcomes[Outcome::played]));
    // Guards the soak itself: a maker whose every campaign were refused would prove nothing.
    EXPECT_GT(outcomes[Outcome::played], 0);
}

}  // namespace
}  // namespace vxm::test
