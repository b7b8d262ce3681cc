#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/runtime/effects/ShieldLoss.h"

#include <string>

namespace vxm {

/// The sprites of a breaking shield, made once and then only restyled.
class ShieldLossNode : public Node {
public:
    /// The sprites are named `namePrefix` and "Flash", "Hotspot", "Slice" or "Fragment". They show the first frame.
    ShieldLossNode(const ShieldLoss::Plan& plan, const TexturePtr& shieldTexture, const std::string& namePrefix);

    const ShieldLoss::Plan& plan() const { return plan_; }
    void apply(const ShieldLoss::State& state);

private:
    ShieldLoss::Plan plan_;
    std::shared_ptr<SpriteNode> flash_;
    std::shared_ptr<SpriteNode> hotspot_;
    std::array<std::shared_ptr<SpriteNode>, ShieldLoss::sliceCount> slices_;
    std::array<std::shared_ptr<SpriteNode>, ShieldLoss::fragmentCount> fragments_;
};

/// The strips of a recharged shield, which slide together from either side.
class ShieldReturnNode : public Node {
public:
    static constexpr double duration = 0.1;

    /// Shows the first frame.
    ShieldReturnNode(Size shieldSize, const TexturePtr& shieldTexture);

    /// `elapsed` is the seconds since the return began.
    void show(double elapsed);

private:
    ShieldLoss::SlicePlans plans_;
    std::array<std::shared_ptr<SpriteNode>, ShieldLoss::sliceCount> slices_;
};

}  // namespace vxm
