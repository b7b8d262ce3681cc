#include "Platform/base/TaskQueue.h"

#include <chrono>

namespace vxm {

BackgroundQueue::BackgroundQueue() : thread_([this] { run(); }) {}

BackgroundQueue::~BackgroundQueue()
{
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void BackgroundQueue::postAfter(double seconds, Task task)
{
    const std::scoped_lock lock(mutex_);
    tasks_.emplace(systemClock().now() + seconds, std::move(task));
    changed_.notify_one();
}

void BackgroundQueue::run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        const double now = systemClock().now();
        if (!tasks_.empty() && tasks_.begin()->first <= now) {
            auto next = tasks_.extract(tasks_.begin());
            lock.unlock();
            next.mapped()();
            next = {};  // What the task captured may post as it is destroyed.
            lock.lock();
        } else if (isStopping_) {
            return;
        } else if (tasks_.empty()) {
            changed_.wait(lock);
        } else {
            changed_.wait_for(lock, std::chrono::duration<double>(tasks_.begin()->first - now));
        }
    }
}

void ManualQueue::postAfter(double seconds, Task task)
{
    const std::scoped_lock lock(mutex_);
    tasks_.emplace(now_ + seconds, std::move(task));
}

double ManualQueue::now() const
{
    const std::scoped_lock lock(mutex_);
    return now_;
}

void ManualQueue::advance(double seconds)
{
    const double end = now() + seconds;
    while (true) {
        std::unique_lock lock(mutex_);
        if (tasks_.empty() || tasks_.begin()->first > end) {
            now_ = std::max(now_, end);
            return;
        }
        const auto next = tasks_.extract(tasks_.begin());
        now_ = std::max(now_, next.key());
        lock.unlock();
        next.mapped()();
    }
}

}  // namespace vxm
