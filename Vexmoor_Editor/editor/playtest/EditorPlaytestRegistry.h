#pragma once

#include "Vexmoor_Editor/editor/playtest/EditorPlaytestLaunch.h"

#include <map>
#include <optional>

namespace vxm {

/// The play-tests that windows show, each filed under the token of its window. Main thread only.
class EditorPlaytestRegistry {
public:
    using Configuration = EditorPlaytestLaunch;

    /// The process's one registry.
    static EditorPlaytestRegistry& shared();

    /// Under a new token, which names no other play-test.
    Uuid insert(Configuration configuration);
    std::optional<Configuration> configuration(const Uuid& token) const;
    void removeConfiguration(const Uuid& token);

    const std::map<Uuid, Configuration>& configurations() const { return configurations_; }

private:
    std::map<Uuid, Configuration> configurations_;
};

}  // namespace vxm
