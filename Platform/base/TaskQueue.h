#pragma once

#include "Platform/base/Clock.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace vxm {

using Task = std::function<void()>;

/// Runs tasks one at a time, in order, and never inside the call that posts them. Any thread may post.
class TaskQueue {
public:
    virtual ~TaskQueue() = default;

    void post(Task task) { postAfter(0, std::move(task)); }
    virtual void postAfter(double seconds, Task task) = 0;
};

/// A queue with a thread of its own. Destroying it finishes the tasks that are due and drops the others.
class BackgroundQueue final : public TaskQueue {
public:
    BackgroundQueue();
    ~BackgroundQueue() override;

    void postAfter(double seconds, Task task) override;

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<double, Task> tasks_;
    bool isStopping_ = false;
    std::thread thread_;
};

/// A queue, and the clock it goes by, that move only when told to.
class ManualQueue final : public TaskQueue, public Clock {
public:
    void postAfter(double seconds, Task task) override;
    double now() const override;

    /// Runs what is due, including what those tasks post.
    void drain() { advance(0); }
    /// Moves the time on, running each task at the moment it is due.
    void advance(double seconds);

private:
    mutable std::mutex mutex_;
    std::multimap<double, Task> tasks_;
    double now_ = 0;
};

}  // namespace vxm
