#pragma once

#include "Platform/audio/DeviceOutput.h"
#include "Platform/qt/MainQueue.h"
#include "Vexmoor_Editor/editor/playtest/EditorPlaytestController.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/presentation/sound/SoundSystem.h"

#include <atomic>
#include <memory>
#include <vector>

namespace vxm::test {

/// The machine's sound device, which can also be made to seem to go or come, as a device unplugged or plugged in does:
/// the next time it is asked, it has changed, until it is started afresh.
class ChangingDeviceOutput final : public AudioOutput {
public:
    void start(Mixer& mixer) override
    {
        isChanged_ = false;
        device_.start(mixer);
        isStarted_ = true;
    }
    void stop() override
    {
        isStarted_ = false;
        device_.stop();
        if (isChanged_)
            ++changesTakenDown_;
    }
    bool hasChanged() const override { return isChanged_ || device_.hasChanged(); }

    /// From any thread.
    void change() { isChanged_ = true; }
    /// Whether a mixer is being rendered; from any thread.
    bool isStarted() const { return isStarted_; }
    /// How many times it was stopped while it had changed; from any thread.
    int changesTakenDown() const { return changesTakenDown_; }

private:
    DeviceOutput device_;
    std::atomic<bool> isChanged_ = false;
    std::atomic<bool> isStarted_ = false;
    std::atomic<int> changesTakenDown_ = 0;
};

/// The outputs of the play-tests that a test has opened, each on the machine's sound device, kept for as long as their
/// views play through them.
class ChangingDevices {
public:
    /// For the play-tests' sound system.
    AudioOutputMaker maker()
    {
        return [this] {
            auto output = std::make_shared<ChangingDeviceOutput>();
            std::erase_if(outputs_, [](const auto& weak) { return weak.expired(); });
            outputs_.push_back(output);
            return output;
        };
    }

    /// The outputs whose views are still there, oldest first.
    std::vector<std::shared_ptr<ChangingDeviceOutput>> live() const
    {
        std::vector<std::shared_ptr<ChangingDeviceOutput>> outputs;
        for (const auto& weak : outputs_) {
            if (auto output = weak.lock())
                outputs.push_back(std::move(output));
        }
        return outputs;
    }

private:
    std::vector<std::weak_ptr<ChangingDeviceOutput>> outputs_;
};

/// What the editor gives its play-tests, with its own sound system, so that each play-test opens and closes its sound
/// device and audio work; links to the outside open nothing. With `devices`, each play-test's device can be made to
/// change.
inline EditorPlaytestServices soundedPlaytestServices(ChangingDevices* devices = nullptr)
{
    return {.makeFeedback =
                [devices](const PreparedCampaignPtr& campaign) {
                    if (devices)
                        return presentationFeedbackFactory(campaign, mainQueue(), devices->maker());
                    return presentationFeedbackFactory(campaign, mainQueue());
                },
            .aboutURLOpener = std::make_shared<InertAboutURLOpener>()};
}

}  // namespace vxm::test
