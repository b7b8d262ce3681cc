#include "Vexmoor_Editor/presentation/sound/MenuMusicStopScheduler.h"

namespace vxm {
namespace {

/// The queued task holds the action weakly, so cancelling or dropping the stop is enough to silence it.
class MenuMusicStopTask final : public MenuMusicScheduledStop {
public:
    MenuMusicStopTask(TaskQueue& mainQueue, double seconds, Task action)
        : action_(std::make_shared<Task>(std::move(action)))
    {
        mainQueue.postAfter(seconds, [weak = std::weak_ptr(action_)] {
            if (const auto action = weak.lock())
                (*action)();
        });
    }

    void cancel() override { action_.reset(); }

private:
    std::shared_ptr<Task> action_;
};

}  // namespace

std::unique_ptr<MenuMusicScheduledStop> MenuMusicStopScheduler::schedule(double seconds, Task action)
{
    return std::make_unique<MenuMusicStopTask>(mainQueue_, seconds, std::move(action));
}

}  // namespace vxm
