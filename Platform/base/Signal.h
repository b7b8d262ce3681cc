#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vxm {

/// Keeps an observer connected for as long as it lives.
using Subscription = std::shared_ptr<void>;

/// Tells observers of an event, on the caller's thread. Observers may come and go, or destroy the signal, meanwhile.
template <class... Args>
class Signal {
public:
    using Observer = std::function<void(Args...)>;

    [[nodiscard]] Subscription observe(Observer observer)
    {
        std::erase_if(observers_, [](const auto& weak) { return weak.expired(); });
        auto shared = std::make_shared<Observer>(std::move(observer));
        observers_.push_back(shared);
        return shared;
    }

    void notify(Args... args) const
    {
        for (const auto& weak : std::vector(observers_)) {
            if (const auto observer = weak.lock())
                (*observer)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Observer>> observers_;
};

}  // namespace vxm
