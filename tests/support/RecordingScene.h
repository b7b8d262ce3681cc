#pragma once

#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/contract/SceneProtocols.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace vxm::test {

/// Writes every call that a presented scene can get into a log, as "<name> <call>".
class RecordingScene : public Scene,
                       public PresentedSceneLifecycle,
                       public PresentationActivityReceiving,
                       public PresentationPointerReceiving,
                       public PresentationHoverReceiving,
                       public PresentationScrollReceiving,
                       public PresentationKeyboardReceiving,
                       public PresentationActiveTimeReceiving,
                       public PresentationContentUpdateProviding {
public:
    /// 100 by 100 points about its centre.
    RecordingScene(std::string name, std::vector<std::string>& log) : Scene({100, 100}), log_(log)
    {
        setName(std::move(name));
        setAnchorPoint({0.5, 0.5});
    }

    bool isRunning = true;
    int updateCount = 0;
    double activeTime = 0;
    std::function<void()> onKeyDown;

    void update(double) override { ++updateCount; }
    void receiveActiveElapsedTime(double elapsed) override { activeTime += elapsed; }
    bool allowsContentUpdate() const override { return isRunning; }

    void beginPresentation(const PresentationMetrics&) override { note("begin"); }
    void updatePresentationMetrics(const PresentationMetrics& metrics) override
    {
        note(fmt::format("width {}", metrics.viewSize.width));
    }
    void endPresentation() override { note("end"); }
    void presentationActivityDidChange(bool isActive) override { note(isActive ? "active" : "inactive"); }
    void updateHover(const std::optional<PresentationHoverSample>& sample) override
    {
        note(sample ? "hover" : "unhover");
    }
    void handleScroll(const PresentationScrollSample& sample) override { note(fmt::format("scroll {}", sample.delta)); }

    void receivePointer(PresentationPointerPhase phase, std::span<const PresentationPointerSample> samples) override
    {
        constexpr std::array phases{"began", "moved", "ended", "cancelled"};
        const PresentationPointerSample& sample = samples.front();
        note(fmt::format("{} #{} {},{}", phases.at(static_cast<std::size_t>(phase)), sample.id.rawValue,
                         sample.sceneLocation.x, sample.sceneLocation.y));
    }

    void receiveKey(const std::optional<PresentationKeyEvent>& event) override
    {
        note(!event ? "all up" : event->isDown ? "down" : "up");
        if (event && event->isDown && onKeyDown)
            onKeyDown();
    }

private:
    void note(std::string_view call) { log_.push_back(fmt::format("{} {}", name(), call)); }

    std::vector<std::string>& log_;
};

}  // namespace vxm::test
