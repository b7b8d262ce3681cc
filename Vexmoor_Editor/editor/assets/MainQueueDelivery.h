#pragma once

#include "Platform/base/TaskQueue.h"

#include <memory>

namespace vxm {

/// Hands a background result to the main queue, and there to its owner if the owner still exists, or else to
/// nobody. The owner keeps the `shared_ptr` that `self` observes, and drops it first when it is destroyed.
template <class Owner>
struct MainQueueDelivery {
    TaskQueue& main;
    std::weak_ptr<Owner*> self;

    /// `deliver` takes the owner, or null when it has gone.
    template <class Deliver>
    void operator()(Deliver deliver) const
    {
        main.post([self = self, deliver = std::move(deliver)]() mutable {
            const auto owner = self.lock();
            deliver(owner ? *owner : nullptr);
        });
    }
};

}  // namespace vxm
