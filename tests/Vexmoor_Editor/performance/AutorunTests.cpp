#include "Platform/base/Random.h"
#include "Vexmoor_Editor/performance/PerformanceAutorunDriver.h"
#include "Vexmoor_Editor/performance/PerformanceFixtureCampaign.h"
#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"
#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"
#include "Vexmoor_Editor/resources/WADResourceStore.h"
#include "tests/support/GameplayStage.h"
#include "tools/starter/StarterCampaign.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vxm {
namespace {

using Reason = PerformanceRunInvalidationReason;
using Outcome = PerformanceAutorunCoordinator::Outcome;

/// The harness's view, played frame by frame on a stage's own clock.
class StageView final : public PerformanceRunView {
public:
    explicit StageView(test::SceneStage& stage) : stage_(stage) {}

    MetalSceneRenderer* sceneRenderer() override { return &stage_.renderer(); }
    std::optional<PerformanceGraphicsDevice> device() const override { return PerformanceGraphicsDevice{"stage", 7}; }

private:
    test::SceneStage& stage_;
};

std::shared_ptr<const PreparedCampaign> fixtureCampaign(PerformanceAutorunScenario scenario)
{
    static std::map<PerformanceAutorunScenario, PreparedCampaignPtr> prepared;
    PreparedCampaignPtr& campaign = prepared[scenario];
    if (!campaign) {
        static const VXMWAD starter = starter::package();
        campaign = PreparedCampaign::prepare(WADResourceStore::materializing(
            performanceFixturePackage(starter, PerformanceCampaignFixture::fixture(scenario))));
    }
    return campaign;
}

/// Takes frames without drawing them, as a device that reports its time would.
struct TimedDrawable final : Drawable {
    bool fits(const PresentationMetrics&) const override { return true; }
    void draw(const FrameDescription&) override {}
    void prewarm(const Scene&) override {}
    std::optional<double> finish() override { return 0.004; }
};

/// A whole smoke run, short enough for a test, on the stage's clock.
struct SmokeRun {
    explicit SmokeRun(std::function<void(SmokeRun&)> eachFrame = {}) : eachFrame(std::move(eachFrame))
    {
        const auto sounds = std::make_shared<test::GameplaySoundLog>();
        services = {std::make_shared<test::InterfaceSoundLog>(), sounds, sounds,
                    std::make_shared<InMemoryFeedbackPreferencesController>(),
                    std::make_shared<InMemoryRenderQualityPreferencesController>(RenderQualityConfiguration{}, 3)};
    }

    Outcome play()
    {
        const PerformanceAutorunConfiguration configuration;
        PerformanceAutorunCoordinator::Dependencies dependencies{
            .provenanceInput = {"test", std::nullopt, "Test", "g++", "12"},
            .bundle = [](std::string_view) { return std::optional<std::string>("1"); },
            .systemInformation = [](std::string_view) { return std::optional<std::string>(); },
            .processInformation = {},
            .now = [] { return 1.8e9; },
            .monotonicClock = &stage.clock(),
        };
        std::optional<Outcome> outcome;
        coordinator.emplace(view, PerformanceLaunchRequest{true, true, PerformanceRunMode::smoke},
                            PerformanceRunMode::smoke, std::nullopt, configuration, dependencies,
                            [&](Outcome result) { outcome = std::move(result); });
        driver.emplace(*coordinator, stage.host(), fixtureCampaign, services);
        driver->start(PerformanceRenderSelection::recommended());
        for (int frame = 0; frame < 60 * 120 && !outcome; ++frame) {
            stage.clock().advance(frameInterval ? frameInterval() : test::SceneStage::frameInterval);
            stage.host()->draw(drawable);
            stage.renderer().frameWasPresented(drawable);
            driver->poll();
            if (eachFrame && !outcome)
                eachFrame(*this);
        }
        driver.reset();
        if (!outcome)
            throw std::runtime_error("The run gave no outcome");
        return *outcome;
    }

    test::SceneStage stage{{640, 360}};
    TimedDrawable drawable;
    StageView view{stage};
    GameServices services;
    std::function<void(SmokeRun&)> eachFrame;
    std::function<double()> frameInterval;  // on the beat when not given
    std::optional<PerformanceAutorunCoordinator> coordinator;
    std::optional<PerformanceAutorunDriver> driver;
};

/// A complete run of all seven fixtures, each of whose workload requirements was met.
void expectCompleteRun(const Outcome& outcome)
{
    ASSERT_TRUE(std::holds_alternative<PerformanceRunResult>(outcome))
        << std::get<PerformanceAutorunCoordinatorError>(outcome).what();
    const auto& result = std::get<PerformanceRunResult>(outcome);
    std::vector<std::string> reasons;
    reasons.reserve(result.invalidationReasons.size());
    for (const Reason reason : result.invalidationReasons)
        reasons.emplace_back(rawValue(reason));
    EXPECT_EQ(result.status, PerformanceRunStatus::complete) << fmt::format("{}", fmt::join(reasons, ", "));
    ASSERT_EQ(result.scenarioResults.size(), 7u);
    for (const PerformanceScenarioResult& scenario : result.scenarioResults) {
        ASSERT_TRUE(scenario.workloadValidation);
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
        for (const auto& requirement : scenario.workloadValidation->requirements)
            EXPECT_TRUE(requirement.isMet()) << scenario.scenario.name << ": " << requirement.name << " "
                                             << requirement.observedCount << " of " << requirement.minimumObservedCount;
    }
}

TEST(Autorun, smokeRunMeasuresEveryFixture)
{
    SmokeRun run;
    const Outcome outcome = run.play();
    expectCompleteRun(outcome);
    ASSERT_TRUE(std::holds_alternative<PerformanceRunResult>(outcome));
    const auto& result = std::get<PerformanceRunResult>(outcome);
    EXPECT_EQ(result.formatVersion, 4);
    for (const PerformanceScenarioResult& scenario : result.scenarioResults)
        EXPECT_EQ(scenario.isOverload, scenario.scenario.name == "ai-routing-overload");
    EXPECT_EQ(PerformanceRunResult::decode(result.encode()), result);
}

// The tank's drive is scripted, but the game moves by the frames' own lengths, so a busy machine plays each fixture a
// little differently. However the frames fall, the camera must travel as far as each fixture needs.
TEST(Autorun, everyWorkloadIsMetHoweverTheFramesFall)
{
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        SmokeRun run;
        // About half the frames on the beat, most of the rest up to 30 ms late, and three in a hundred of any length
        // up to a quarter of a second.
        run.frameInterval = [random = RandomGenerator(seed)]() mutable {
            const double draw = random.unit();
            if (draw < 0.03)
                return 0.25 * draw / 0.03;
            return test::SceneStage::frameInterval + (draw < 0.5 ? 0 : 0.03 * draw);
        };
        expectCompleteRun(run.play());
    }
}

TEST(Autorun, leavingTheWindowDuringACaseInvalidatesTheRun)
{
    SmokeRun run([](SmokeRun& run) {
        const auto* measuring = std::get_if<PerformanceAutorunState::Measuring>(&run.coordinator->machine.state);
        if (measuring && run.coordinator->passIndex == 1 && run.stage.clock().now() - measuring->startedAt >= 1)
            run.coordinator->invalidate(Reason::applicationStateChanged);
    });
    const Outcome outcome = run.play();
    ASSERT_TRUE(std::holds_alternative<PerformanceRunResult>(outcome));
    const auto& result = std::get<PerformanceRunResult>(outcome);
    EXPECT_EQ(result.status, PerformanceRunStatus::invalid);
    EXPECT_EQ(result.invalidationReasons, (std::vector{Reason::applicationStateChanged, Reason::measurementInterrupted,
                                                       Reason::workloadRequirementsNotMet}));
    ASSERT_EQ(result.scenarioResults.size(), 2u) << "the interrupted case is kept";
    ASSERT_TRUE(result.scenarioResults[1].workloadValidation);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const auto& requirements = result.scenarioResults[1].workloadValidation->requirements;
    EXPECT_TRUE(std::ranges::any_of(requirements, [](const auto& requirement) {
        return requirement.name == "applicationStateChanged" && !requirement.isMet();
    }));
}

}  // namespace
}  // namespace vxm

namespace vxm {
namespace {

/// A view that may lack its device.
class BareView final : public PerformanceRunView {
public:
    MetalSceneRenderer* sceneRenderer() override { return &stage.renderer(); }
    std::optional<PerformanceGraphicsDevice> device() const override { return deviceName; }

    test::SceneStage stage;
    std::optional<PerformanceGraphicsDevice> deviceName;
};

struct CoordinatorOutcomes : testing::Test {
    PerformanceAutorunCoordinator& make()
    {
        PerformanceAutorunCoordinator::Dependencies dependencies{
            .bundle = [](std::string_view) { return std::optional<std::string>("1"); },
            .systemInformation = [](std::string_view) { return std::optional<std::string>(); },
            .now = [] { return 0.0; },
            .monotonicClock = &view.stage.clock(),
        };
        coordinator.emplace(view, PerformanceLaunchRequest{true, true}, PerformanceRunMode::smoke, std::nullopt,
                            PerformanceAutorunConfiguration{}, dependencies,
                            [this](Outcome outcome) { outcomes.push_back(std::move(outcome)); });
        return *coordinator;
    }

    std::string error(std::size_t index) const
    {
        return std::get<PerformanceAutorunCoordinatorError>(outcomes.at(index)).what();
    }

    BareView view;
    std::optional<PerformanceAutorunCoordinator> coordinator;
    std::vector<Outcome> outcomes;
};

TEST_F(CoordinatorOutcomes, deliverOnceEvenWithoutGeometry)
{
    PerformanceAutorunCoordinator& run = make();
    run.invalidate(Reason::applicationStateChanged);
    run.invalidate(Reason::thermalStateSeriousOrCritical);
    run.finishRun();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(error(0), "Performance autorun did not receive authoritative presentation geometry");
    EXPECT_EQ(run.invalidationReasons, (std::set{Reason::applicationStateChanged}));
}

TEST_F(CoordinatorOutcomes, aFinishThatCannotBeAssembledStillEndsTheRun)
{
    PerformanceAutorunCoordinator& run = make();
    run.initialMetrics = PresentationMetrics({1280, 720}, {1280, 720});
    run.finishRun();
    run.renderSelection = PerformanceRenderSelection::recommended();
    run.startedAt = 0;
    run.finishRun();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(error(0), "Performance autorun could not assemble a valid result: the run finished before it started");

    outcomes.clear();
    PerformanceAutorunCoordinator& again = make();
    again.initialMetrics = PresentationMetrics({1280, 720}, {2560, 1600});
    again.renderSelection = PerformanceRenderSelection::recommended();
    again.startedAt = 0;
    again.finishRun();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(error(0), "Performance autorun requires a Metal device");

    outcomes.clear();
    view.deviceName = PerformanceGraphicsDevice{"stage", 1};
    PerformanceAutorunCoordinator& complete = make();
    complete.initialMetrics = PresentationMetrics({1280, 720}, {2560, 1600});
    complete.renderSelection = PerformanceRenderSelection::recommended();
    complete.startedAt = 0;
    complete.finishRun();
    const auto& result = std::get<PerformanceRunResult>(outcomes.at(0));
    EXPECT_EQ(result.invalidationReasons, (std::vector{Reason::insufficientFrameSamples}));
    EXPECT_EQ(result.environment.displayScale, 7);
    EXPECT_EQ(result.environment.gameplayLogicalWidth, 365);
    EXPECT_EQ(result.environment.gameplayLogicalHeight, 228);
    EXPECT_EQ(result.environment.requestedRefreshRateHz, 60);
}

}  // namespace
}  // namespace vxm
