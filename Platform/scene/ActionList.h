#pragma once

#include "Platform/scene/Action.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vxm {

/// The actions that one node is running. Their callbacks may add and remove actions freely.
class ActionList {
public:
    /// Replaces the action under `key`, unless the key is empty. No time passes for it in the frame `frame`.
    void add(Action action, std::string key, std::uint64_t frame);
    void remove(std::string_view key);
    void clear();
    bool contains(std::string_view key) const;
    bool empty() const { return runs_.empty(); }

    void advance(Node& node, double seconds, std::uint64_t frame);

private:
    struct Run;

    static void advance(Run& run, Node& node, double seconds);

    std::vector<std::shared_ptr<Run>> runs_;
};

}  // namespace vxm
