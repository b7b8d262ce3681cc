#include "Vexmoor_Editor/presentation/renderer/PresentedScenes.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"

namespace vxm {
namespace {

using Preparation = PresentationRendererPreparationProviding;

constexpr double longestStep = 1.0 / 15;

template <class Protocol, class Call>
void tellEach(Protocol* first, Protocol* second, Call call)
{
    for (Protocol* scene : {first, second}) {
        if (scene)
            call(*scene);
    }
}

bool needsPreparation(const Preparation* scene)
{
    return scene && scene->requiresRendererPreparation();
}

}  // namespace

PresentationKeyboardReceiving* PresentedScenes::keyboardReceiver() const
{
    if (auto* receiver = overlay<PresentationKeyboardOverlayReceiving>())
        return receiver;
    return content<PresentationKeyboardReceiving>();
}

void PresentedScenes::begin(const std::shared_ptr<PresentationInputSession>& session,
                            const PresentationMetrics& metrics, bool isActive) const
{
    tellEach(content<PresentationInputSessionReceiving>(), overlay<PresentationInputSessionReceiving>(),
             [&](auto& scene) { scene.attachPresentationInputSession(session); });
    tellEach(content<Scene>(), overlay<Scene>(), [&](Scene& scene) {
        if (auto* lifecycle = dynamic_cast<PresentedSceneLifecycle*>(&scene))
            lifecycle->beginPresentation(metrics);
        if (auto* activity = dynamic_cast<PresentationActivityReceiving*>(&scene))
            activity->presentationActivityDidChange(isActive);
    });
}

void PresentedScenes::end() const
{
    tellEach(overlay<PresentedSceneLifecycle>(), content<PresentedSceneLifecycle>(),
             [](auto& scene) { scene.endPresentation(); });
}

void PresentedScenes::updateMetrics(const PresentationMetrics& metrics) const
{
    tellEach(content<PresentedSceneLifecycle>(), overlay<PresentedSceneLifecycle>(),
             [&](auto& scene) { scene.updatePresentationMetrics(metrics); });
}

void PresentedScenes::activityDidChange(bool isActive) const
{
    auto* lower = content<PresentationActivityReceiving>();
    auto* upper = overlay<PresentationActivityReceiving>();
    tellEach(isActive ? lower : upper, isActive ? upper : lower,
             [&](auto& scene) { scene.presentationActivityDidChange(isActive); });
}

void PresentedScenes::inputOwnerDidChange(PresentationInputOwner owner) const
{
    tellEach(content<PresentationInputSessionReceiving>(), overlay<PresentationInputSessionReceiving>(),
             [&](auto& scene) { scene.presentationInputOwnerDidChange(owner); });
}

void PresentedScenes::update(double elapsed, SimulationTimes& times, std::optional<std::uint64_t> frameID) const
{
    if (!std::isfinite(elapsed) || elapsed < 0)
        fatal("Scene presentation received invalid active elapsed time " + text::describe(elapsed));
    const double step = std::min(elapsed, longestStep);

    if (auto* early = overlay<PresentationPreContentUpdating>())
        early->updateBeforeContent();
    if (auto* receiver = content<PresentationFrameTimeReceiving>())
        receiver->advancePostProcessClock(elapsed);

    if (const auto* gate = content<PresentationContentUpdateProviding>(); gate && !gate->allowsContentUpdate()) {
        prepareContent(times.content);
    } else {
        times.content += step;
        if (auto* receiver = content<PresentationActiveTimeReceiving>())
            receiver->receiveActiveElapsedTime(elapsed);
        if (auto* receiver = content<PresentationRenderFrameContextReceiving>(); receiver && frameID)
            receiver->receiveRenderFrameContext(*frameID);
        advanceContent(times.content);
    }

    if (presentation_.overlayScene()) {
        times.overlay += step;
        advanceOverlays(times.overlay);
    }
}

bool PresentedScenes::requiresRendererPreparation() const
{
    return needsPreparation(content<Preparation>()) || needsPreparation(overlay<Preparation>());
}

void PresentedScenes::prepare(const SimulationTimes& times) const
{
    prepareContent(times.content);
    if (auto* scene = overlay<Preparation>(); needsPreparation(scene)) {
        scene->beginRendererPreparation();
        advanceOverlays(times.overlay);
        require(!needsPreparation(scene), "Overlay renderer preparation did not consume pending geometry");
    }
}

void PresentedScenes::advanceContent(double time) const
{
    tellEach(content<Scene>(), presentation_.gameplayTerrainScene().get(), [&](Scene& scene) { scene.advance(time); });
    require(!needsPreparation(content<Preparation>()), "Scene renderer preparation did not consume pending geometry");
}

void PresentedScenes::advanceOverlays(double time) const
{
    tellEach(overlay<Scene>(), presentation_.supplementalOverlayScene().get(),
             [&](Scene& scene) { scene.advance(time); });
}

void PresentedScenes::prepareContent(double time) const
{
    if (auto* scene = content<Preparation>(); needsPreparation(scene)) {
        scene->beginRendererPreparation();
        advanceContent(time);
    }
}

}  // namespace vxm
