#pragma once

#include "Platform/base/TaskQueue.h"

#include <exception>
#include <functional>
#include <stop_token>
#include <string>
#include <type_traits>

namespace vxm::ui {

/// Runs work in the background and delivers its result only if nothing has replaced or cancelled it meanwhile.
/// Destroying it cancels. For use on the main thread; `main` must outlive the work.
class LatestTask {
public:
    using Failure = std::function<void(const std::string& message)>;

    LatestTask(TaskQueue& background, TaskQueue& main) : background_(background), main_(main) {}
    ~LatestTask() { cancel(); }
    LatestTask(const LatestTask&) = delete;
    LatestTask& operator=(const LatestTask&) = delete;

    /// After `delay` seconds runs `work(std::stop_token)`, which must own what it reads. Back on the main queue,
    /// `deliver` gets its result, or `fail` the text of what it threw; call `settle` from them.
    template <class Work, class Deliver>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): `fail` is moved on, not copied.
    void start(Work work, Deliver deliver, Failure fail = {}, double delay = 0)
    {
        const auto job = [work = std::move(work), deliver = std::move(deliver)](std::stop_token stop) mutable -> Task {
            auto result = std::make_shared<std::invoke_result_t<Work&, std::stop_token>>(work(stop));
            return [deliver = std::move(deliver), result]() mutable { deliver(std::move(*result)); };
        };
        startJob(job, std::move(fail), delay);
    }

    void cancel();
    /// From `start` until just before the delivery, or until cancelled.
    bool isRunning() const { return current_.stop_possible() && !current_.stop_requested(); }

private:
    /// Does the work and gives what is left to do on the main queue.
    using Job = std::function<Task(std::stop_token)>;

    void startJob(Job job, Failure fail, double delay);

    TaskQueue& background_;
    TaskQueue& main_;
    std::stop_source current_{std::nostopstate};
};

}  // namespace vxm::ui
