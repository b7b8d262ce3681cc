#include "Vexmoor_Editor/editor/widgets/core/LatestTask.h"

#include "Platform/base/Log.h"

namespace vxm::ui {

void LatestTask::cancel()
{
    current_.request_stop();
}

void LatestTask::startJob(Job job, Failure fail, double delay)
{
    cancel();
    current_ = std::stop_source();
    if (!fail)
        fail = [](const std::string& message) { Log("editor").error("Background work failed: {}", message); };

    auto work = [job = std::move(job), fail = std::move(fail), stop = current_, &main = main_]() mutable {
        if (stop.stop_requested())
            return;
        Task finish;
        try {
            finish = job(stop.get_token());
        } catch (const std::exception& error) {
            finish = [fail = std::move(fail), message = std::string(error.what())] { fail(message); };
        }
        main.post([finish = std::move(finish), stop]() mutable {
            // Only the first request succeeds, so this both checks for a cancellation and ends the run.
            if (stop.request_stop())
                finish();
        });
    };
    background_.postAfter(delay, std::move(work));
}

}  // namespace vxm::ui
