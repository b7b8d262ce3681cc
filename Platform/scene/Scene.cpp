#include "Platform/scene/Scene.h"

#include "Platform/scene/ActionList.h"
#include "Platform/scene/EmitterNode.h"

#include <algorithm>
#include <utility>

namespace vxm {

Scene::Scene(Size size) : size_(size), physicsWorld_(*this)
{
    scene_ = this;
}

Scene::~Scene()
{
    physicsWorld_.clear();  // far quicker than taking the bodies out one by one
    moveToScene(nullptr);
}

void Scene::setSize(Size size)
{
    const Size oldSize = std::exchange(size_, size);
    if (oldSize != size)
        didChangeSize(oldSize);
}

std::optional<Rect> Scene::contentBounds() const
{
    return Rect{-anchorPoint_.x * size_.width, -anchorPoint_.y * size_.height, size_.width, size_.height};
}

Transform Scene::viewportTransform(const Rect& viewport) const
{
    double xScale = viewport.width / size_.width;
    double yScale = viewport.height / size_.height;
    if (scaleMode_ == ScaleMode::aspectFill)
        xScale = yScale = std::max(xScale, yScale);
    const double originX = viewport.midX() + (anchorPoint_.x - 0.5) * size_.width * xScale;
    const double originY = viewport.midY() + (anchorPoint_.y - 0.5) * size_.height * yScale;
    return {xScale, 0, 0, yScale, originX, originY};
}

void Scene::advance(double currentTime)
{
    const NodePtr keptUntilReturn = weak_from_this().lock();
    const double seconds = std::max(currentTime - lastTime_.value_or(currentTime), 0.0);
    lastTime_ = currentTime;
    elapsedTime_ += seconds;
    ++frameNumber_;

    update(currentTime);
    advanceActions(seconds);
    for (EmitterNode* emitter : emitters_)
        emitter->beginFrame();
    physicsWorld_.step(seconds);
    for (EmitterNode* emitter : emitters_)
        emitter->advance(seconds * emitter->inheritedSpeed());
    didSimulatePhysics();
    didFinishUpdate();
}

void Scene::advanceActions(double seconds)
{
    // An action can remove any node. The scene itself need not be shared, hence the aliasing pointers.
    std::vector<NodePtr> actors;
    actors.reserve(actors_.size());
    for (Node* node : actors_)
        actors.emplace_back(node->weak_from_this().lock(), node);

    for (const NodePtr& node : actors) {
        const double speed = node->inheritedSpeed();
        if (node->scene_ == this && speed > 0)
            node->actions_->advance(*node, seconds * speed, frameNumber_);
    }
    std::erase_if(actors_, [](const Node* node) { return !node->hasActions(); });
}

void Scene::nodeDidEnter(Node& node)
{
    if (node.hasActions())
        noteActions(node);
    if (node.kind() == Kind::emitter)
        emitters_.push_back(static_cast<EmitterNode*>(&node));
    if (node.physicsBody())
        physicsWorld_.add(*node.physicsBody());
}

void Scene::nodeWillLeave(Node& node)
{
    if (node.actions_)
        std::erase(actors_, &node);
    if (node.kind() == Kind::emitter)
        std::erase(emitters_, &node);
    if (node.physicsBody())
        physicsWorld_.remove(*node.physicsBody());
}

void Scene::noteActions(Node& node)
{
    if (std::ranges::find(actors_, &node) == actors_.end())
        actors_.push_back(&node);
}

}  // namespace vxm
