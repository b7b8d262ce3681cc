#include "Vexmoor_Editor/runtime/gameplay/Objectives.h"

#include "Vexmoor_Editor/runtime/world/PhysicsCategory.h"

namespace vxm {
namespace {

constexpr double zPosition = 5;
constexpr double radius = 7;

}  // namespace

void Objectives::makeFlagNode(MapCell cell)
{
    const auto flag = context_.makeSprite(context_.assets().flagTexture, cell, zPosition);
    flag->setName("flag");
    flag->setPhysicsBody(makeStaticCircle(radius, BodyMasks::flag));
    context_.layers.flagContainer->addChild(flag);
    ++authoredFlagCount_;
}

void Objectives::installExit()
{
    if (!context_.level.exitCell)
        return;
    const PreparedGameplayAssets& assets = context_.assets();
    exitNode_ = context_.makeSprite(isExitOpen() ? assets.exitUnlockedTexture : assets.exitLockedTexture,
                                    *context_.level.exitCell, zPosition);
    exitNode_->setName("exit");
    exitNode_->setPhysicsBody(makeStaticCircle(radius, BodyMasks::exit));
    context_.layers.exitContainer->addChild(exitNode_);
}

std::vector<Point> Objectives::targets() const
{
    std::vector<Point> positions;
    for (const NodePtr& flag : context_.layers.flagContainer->children())
        positions.push_back(flag->position());
    if (positions.empty() && exitNode_)
        positions.push_back(exitNode_->position());
    return positions;
}

void Objectives::collect(Node& flag)
{
    flag.removeFromParent();
    if (isExitOpen() && exitNode_)
        exitNode_->setTexture(context_.assets().exitUnlockedTexture);
}

void Objectives::removeExit()
{
    context_.layers.exitContainer->removeAllChildren();
    exitNode_.reset();
}

}  // namespace vxm
