#pragma once

#include "Vexmoor_Editor/runtime/gameplay/GameplayContext.h"

#include <vector>

namespace vxm {

/// The level's flags, and the exit that opens when the last of them is taken.
class Objectives {
public:
    explicit Objectives(const GameplayContext& context) : context_(context) {}

    void makeFlagNode(MapCell cell);
    /// After the flags. A level need not have an exit.
    void installExit();

    Int authoredFlagCount() const { return authoredFlagCount_; }
    Int remainingFlagCount() const { return std::ssize(context_.layers.flagContainer->children()); }
    bool isExitOpen() const { return remainingFlagCount() == 0; }
    /// Where the player should go next: the flags, and then the exit.
    std::vector<Point> targets() const;

    void collect(Node& flag);
    void removeExit();

private:
    const GameplayContext& context_;
    Int authoredFlagCount_ = 0;
    std::shared_ptr<SpriteNode> exitNode_;
};

}  // namespace vxm
