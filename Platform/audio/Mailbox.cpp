#include "Platform/audio/Mailbox.h"

namespace vxm {

void Mailbox::send(Task task)
{
    collect();
    Letter& previous = letters_.back();
    Letter& letter = letters_.emplace_back();
    letter.task = std::move(task);
    previous.next.store(&letter, std::memory_order_release);
}

void Mailbox::collect()
{
    Letter* const last = lastDelivered_.load(std::memory_order_acquire);
    while (&letters_.front() != last)
        letters_.pop_front();
    last->task = nullptr;
}

void Mailbox::deliver()
{
    Letter* letter = lastDelivered_.load(std::memory_order_relaxed);
    while (Letter* const next = letter->next.load(std::memory_order_acquire)) {
        next->task();
        letter = next;
    }
    lastDelivered_.store(letter, std::memory_order_release);
}

}  // namespace vxm
