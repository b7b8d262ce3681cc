#include "Platform/scene/PhysicsWorld.h"

#include "Platform/base/Fatal.h"
#include "Platform/scene/Node.h"
#include "Platform/scene/solver/PhysicsSimulation.h"

namespace vxm {

PhysicsWorld::PhysicsWorld(const Node& root) : root_(root) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setSpace(const std::shared_ptr<const Node>& space)
{
    space_ = space;
    for (const PhysicsBody* body : bodies())
        bodyDidChange(*body);
}

const Node& PhysicsWorld::space() const
{
    const auto space = space_.lock();
    return space && space->isDescendantOf(root_) ? *space : root_;
}

void PhysicsWorld::pin(const PhysicsBody& rider, const PhysicsBody& carrier)
{
    require(simulation_ && simulation_->contains(rider) && simulation_->contains(carrier) && &rider != &carrier,
            "A pin requires two bodies of this physics world");
    simulation_->pin(rider, carrier, space());
}

void PhysicsWorld::unpin(const PhysicsBody& rider)
{
    if (simulation_)
        simulation_->unpin(rider);
}

bool PhysicsWorld::isPinned(const PhysicsBody& rider) const
{
    return simulation_ && simulation_->isPinned(rider);
}

std::vector<const PhysicsBody*> PhysicsWorld::bodies() const
{
    return simulation_ ? simulation_->bodies() : std::vector<const PhysicsBody*>{};
}

void PhysicsWorld::add(PhysicsBody& body)
{
    if (!simulation_)
        simulation_ = std::make_unique<PhysicsSimulation>();
    simulation_->add(body);
}

void PhysicsWorld::remove(const PhysicsBody& body)
{
    if (simulation_)
        simulation_->remove(body);
}

void PhysicsWorld::bodyDidChange(const PhysicsBody& body)
{
    if (simulation_)
        simulation_->bodyDidChange(body);
}

void PhysicsWorld::step(double seconds)
{
    if (!simulation_)
        return;
    const std::vector<PhysicsContact> contacts = simulation_->step(seconds * speed_, space());
    if (contacts.empty() || !handler_)
        return;
    const auto handler = handler_;  // it may replace itself
    for (const PhysicsContact& contact : contacts)
        handler(contact);
}

void PhysicsWorld::clear()
{
    simulation_.reset();
}

}  // namespace vxm
