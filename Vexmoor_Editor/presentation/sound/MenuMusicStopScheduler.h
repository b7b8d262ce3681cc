#pragma once

#include "Platform/base/TaskQueue.h"

#include <memory>

namespace vxm {

/// An action that is due later, until it is cancelled.
class MenuMusicScheduledStop {
public:
    virtual ~MenuMusicScheduledStop() = default;
    virtual void cancel() = 0;
};

/// Runs an action on the main thread after a delay.
class MenuMusicStopScheduling {
public:
    virtual ~MenuMusicStopScheduling() = default;
    virtual std::unique_ptr<MenuMusicScheduledStop> schedule(double seconds, Task action) = 0;
};

/// Schedules on the main queue, whose clock the delays go by.
class MenuMusicStopScheduler final : public MenuMusicStopScheduling {
public:
    explicit MenuMusicStopScheduler(TaskQueue& mainQueue) : mainQueue_(mainQueue) {}

    std::unique_ptr<MenuMusicScheduledStop> schedule(double seconds, Task action) override;

private:
    TaskQueue& mainQueue_;
};

}  // namespace vxm
