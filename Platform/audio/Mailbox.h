#pragma once

#include "Platform/base/TaskQueue.h"

#include <atomic>
#include <deque>

namespace vxm {

/// Carries tasks from one thread to another that may neither lock nor allocate. The sender makes and destroys the
/// tasks, so what a task captures outlives its delivery and is never freed by the receiver.
class Mailbox {
public:
    Mailbox() : lastDelivered_(&letters_.emplace_back()) {}

    /// For the sender.
    void send(Task task);
    /// For the sender: destroys tasks that have run.
    void collect();

    /// For the receiver: runs what has been sent, in order.
    void deliver();

private:
    struct Letter {
        Task task;
        std::atomic<Letter*> next = nullptr;
    };

    /// Never empty: the receiver finds the next letter through the last one that it read.
    std::deque<Letter> letters_;
    std::atomic<Letter*> lastDelivered_;
};

}  // namespace vxm
