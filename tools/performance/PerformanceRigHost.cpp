#include "tools/performance/PerformanceRigHost.h"

#include "Platform/base/Files.h"
#include "Platform/base/Log.h"
#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/frames/Alerts.h"
#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"
#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>

#include <fmt/format.h>

namespace vxm {
namespace {

constexpr Log log("performance");

/// The harness plays without sound: what it measures is the picture and the game.
struct SilentPlayers final : InterfaceSoundPlaying, GameplaySoundPlaying, MobSoundPlaying {
    void play(InterfaceSound) override {}
    void playGameplaySound(const GameplaySound&) override {}
    void playMobCue(const MobSoundCue&) override {}
};

/// FNV-1a, so that the same driver always gets the same number.
std::uint64_t digest(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return hash;
}

std::string summary(const PerformanceScenarioResult& result)
{
    const PerformanceFrameAggregates& frames = result.frameAggregates;
    std::string line =
        fmt::format("{:<24} CPU P95 {:5.1f} MS", result.scenario.name, frames.cpuFrameSeconds.p95Seconds * 1000);
    if (result.aiEvidence)
        line += fmt::format("  AI P99 {:5.2f} MS", result.aiEvidence->tickElapsedAggregates.p99Seconds * 1000);
    line += fmt::format("  MISSED {}", result.frameBudget.missedFrameCount);
    std::ranges::transform(line, line.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
    return line;
}

}  // namespace

PerformanceRigHost::PerformanceRigHost(MetalSceneView& view, Options options,
                                       PerformanceAutorunDriver::FixtureCampaigns fixtureCampaigns,
                                       PerformanceAutorunCoordinator::Dependencies dependencies)
    : view_(view),
      options_(std::move(options)),
      fixtureCampaigns_(std::move(fixtureCampaigns)),
      dependencies_(std::move(dependencies))
{
    const auto campaign = fixtureCampaigns_(PerformanceAutorunScenario::representativeCombat);
    view_.host()->sceneRenderer().setTerminalFont(campaign->terminalFont);
    view_.host()->sceneRenderer().prewarmNodeShaders(campaign->shaders);

    const int displayScale = GameplayPixelGrid(options_.drawableSize).scale;
    rig_ = std::make_shared<PerformanceRigScene>(
        displayScale,
        [this](PerformanceRunMode mode, const PerformanceRenderSelection& selection) { start(mode, selection); },
        [this] { exportResults(); }, options_.request.runMode);
    const TerminalFontScope font(campaign->terminalFont);
    view_.host()->present({{}, [rig = rig_] { return rig->scenePresentation(); }});

    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            applicationWillResignActive();
    });
    countdownTask_.setInterval(1000);
    connect(&countdownTask_, &QTimer::timeout, this, [this] { countDown(); });
    // Polled apart from the frames, so that a run whose frames stop still ends.
    pollTimer_.setInterval(5);
    connect(&pollTimer_, &QTimer::timeout, this, [this] { poll(); });

    if (options_.request.shouldAutorun) {
        PerformanceRenderSelection selection = PerformanceRenderSelection::recommended();
        const PerformanceLaunchRequest& request = options_.request;
        if (request.geometryDivisor || request.coreBloom || request.wideBloom) {
            RenderQualityConfiguration custom;
            custom.geometryResolution.divisor = request.geometryDivisor.value_or(1);
            custom.coreBloomResolution = request.coreBloom.value_or(custom.coreBloomResolution);
            custom.wideBloomResolution = request.wideBloom.value_or(custom.wideBloomResolution);
            selection = PerformanceRenderSelection::custom(custom);
        }
        QTimer::singleShot(0, this, [this, selection] { start(options_.request.runMode, selection); });
    }
}

PerformanceRigHost::~PerformanceRigHost()
{
    pollTimer_.stop();
    countdownTask_.stop();
    driver_.reset();
    displaySleepInhibition_.reset();
}

MetalSceneRenderer* PerformanceRigHost::sceneRenderer()
{
    return &view_.host()->sceneRenderer();
}

std::optional<PerformanceGraphicsDevice> PerformanceRigHost::device() const
{
    const std::string name = view_.deviceName();
    if (name.empty())
        return std::nullopt;
    return PerformanceGraphicsDevice{name, digest(name)};
}

void PerformanceRigHost::applicationWillResignActive()
{
    if (coordinator_)
        coordinator_->invalidate(PerformanceRunInvalidationReason::applicationStateChanged);
}

void PerformanceRigHost::start(PerformanceRunMode mode, const PerformanceRenderSelection& selection)
{
    if (std::exchange(didStart_, true))
        return;
    chosenMode_ = mode;
    chosenSelection_ = selection;
    secondsRemaining_ = options_.countdownSeconds;
    rig_->showCountdown(secondsRemaining_);
    if (secondsRemaining_ <= 0) {
        beginRun();
        return;
    }
    countdownTask_.start();
}

void PerformanceRigHost::countDown()
{
    if (--secondsRemaining_ > 0) {
        rig_->showCountdown(secondsRemaining_);
        return;
    }
    countdownTask_.stop();
    beginRun();
}

void PerformanceRigHost::beginRun()
{
    // A screen blanker would invalidate the run's frames.
    displaySleepInhibition_.emplace("vexmoor-performance", "Measuring the game's frames");
    const auto players = std::make_shared<SilentPlayers>();
    const GameServices services{players, players, players, std::make_shared<InMemoryFeedbackPreferencesController>(),
                                std::make_shared<InMemoryRenderQualityPreferencesController>(
                                    chosenSelection_.configuration, GameplayPixelGrid(options_.drawableSize).scale)};
    coordinator_ = std::make_unique<PerformanceAutorunCoordinator>(
        static_cast<PerformanceRunView&>(*this), options_.request, chosenMode_, std::nullopt, options_.configuration,
        dependencies_, [this](PerformanceAutorunCoordinator::Outcome outcome) {
            // Delivered from inside the run's own calls: finish once they have returned.
            QTimer::singleShot(0, this, [this, outcome = std::move(outcome)] { finish(outcome); });
        });
    driver_ = std::make_unique<PerformanceAutorunDriver>(*coordinator_, view_.host(), fixtureCampaigns_, services);
    pollTimer_.start();
    driver_->start(chosenSelection_);
}

void PerformanceRigHost::poll()
{
    if (!driver_ || !coordinator_ || coordinator_->didComplete)
        return;
    driver_->poll();
    if (const auto scenario = driver_->currentScenario())
        rig_->showProgress(identity(*scenario).name, coordinator_->passIndex,
                           static_cast<Int>(coordinator_->passes.size()), driver_->progress());
}

void PerformanceRigHost::finish(PerformanceAutorunCoordinator::Outcome outcome)
{
    pollTimer_.stop();
    driver_.reset();
    displaySleepInhibition_.reset();
    std::vector<std::string> lines;
    std::string detail;
    if (const auto* result = std::get_if<PerformanceRunResult>(&outcome)) {
        succeeded_ = result->status == PerformanceRunStatus::complete;
        exportedDocument_ = result->encode();
        detail = succeeded_ ? "RUN COMPLETE" : "RUN INVALID";
        for (const PerformanceScenarioResult& scenario : result->scenarioResults)
            lines.push_back(summary(scenario));
        for (const PerformanceRunInvalidationReason reason : result->invalidationReasons)
            lines.push_back(fmt::format("INVALID: {}", rawValue(reason)));
        log.info("Performance run {}: {} scenario results", rawValue(result->status), result->scenarioResults.size());
        // A run that failed somewhere else must say why in the log as well as on the screen.
        for (const PerformanceRunInvalidationReason reason : result->invalidationReasons)
            log.warning("Performance run invalid: {}", rawValue(reason));
        for (const PerformanceScenarioResult& scenario : result->scenarioResults) {
            if (!scenario.workloadValidation)
                continue;
            const PerformanceWorkloadValidation& workload = *scenario.workloadValidation;
            if (workload.completedCycleCount < workload.requiredCycleCount)
                log.warning("{}: drive cycles {} of {}", scenario.scenario.name, workload.completedCycleCount,
                            workload.requiredCycleCount);
            for (const PerformanceWorkloadRequirement& requirement : workload.requirements) {
                if (!requirement.isMet())
                    log.warning("{}: {} {} of at least {}", scenario.scenario.name, requirement.name,
                                requirement.observedCount, requirement.minimumObservedCount);
            }
        }
    } else {
        const auto& error = std::get<PerformanceAutorunCoordinatorError>(outcome);
        detail = "RUN FAILED";
        lines.push_back(error.what());
        log.error("{}", error.what());
    }
    const auto campaign = fixtureCampaigns_(PerformanceAutorunScenario::representativeCombat);
    const TerminalFontScope font(campaign->terminalFont);
    rig_->showResult(detail, lines);
    view_.host()->present({{}, [rig = rig_] { return rig->scenePresentation(); }});
    if (options_.quitsWhenDone) {
        exportResults();
        QApplication::exit(succeeded_ ? 0 : 1);
    }
}

void PerformanceRigHost::exportResults()
{
    if (!exportedDocument_ || std::exchange(exportIsPresented_, true))
        return;
    if (!options_.output.empty()) {
        write(options_.output);
        exportIsPresented_ = false;
        return;
    }
    // Without a file named on the command line, the user says where the result goes. The dialog returns at once, so
    // the rig's scene is not held inside its own input handling.
    auto* dialog = new QFileDialog(view_.window(), "Export Results", QString(), "Performance results (*.json)");
    dialog->setOptions(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix("json");
    dialog->selectFile(QString::fromStdString(fmt::format("{}-result.json", rawValue(chosenMode_))));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->resize(ui::sizeOnScreen(view_.window(), dialog->sizeHint()));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) { write(pathFromQString(file)); });
    connect(dialog, &QDialog::finished, this, [this] { exportIsPresented_ = false; });
    dialog->open();
}

void PerformanceRigHost::write(const std::filesystem::path& file)
{
    try {
        writeFileAtomically(file, *exportedDocument_);
        log.info("Wrote the performance result to {}", file.string());
    } catch (const Error& error) {
        log.error("Could not write the performance result: {}", error.what());
        succeeded_ = false;
    }
}

}  // namespace vxm
