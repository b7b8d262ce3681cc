#include "Platform/scene/EmitterNode.h"

#include "Platform/base/Numbers.h"

#include <utility>

namespace vxm {

EmitterNode::EmitterNode(ParticleStyle style, double birthRate, std::weak_ptr<const Node> target)
    : Node(Kind::emitter), style_(std::move(style)), birthRate_(birthRate), target_(std::move(target))
{
}

void EmitterNode::beginFrame()
{
    if (const auto space = lastOrigin_ ? nullptr : target())
        lastOrigin_ = convertTo({}, *space);
}

void EmitterNode::advance(double seconds)
{
    const auto space = target();
    if (!space)
        return;
    const Point origin = convertTo({}, *space);
    const Point lastOrigin = std::exchange(lastOrigin_, origin).value_or(origin);
    if (seconds <= 0)
        return;

    for (Particle& particle : particles_)
        particle.age += seconds;
    if (birthRate_ > 0)
        emitAlong(lastOrigin, origin, seconds);
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= style_.lifetime; });
}

void EmitterNode::emitAlong(Point from, Point to, double seconds)
{
    // Births are counted, not summed, so that a long step gathers no rounding.
    const double firstBirth = std::max(timeToNextBirth_, seconds - style_.lifetime);
    double birthTime = firstBirth;
    for (Int birth = 1; birthTime < seconds; ++birth) {
        const Vector offset{jitter_.uniform(-0.5, 0.5) * style_.positionRange.width,
                            jitter_.uniform(-0.5, 0.5) * style_.positionRange.height};
        particles_.push_back({mix(from, to, birthTime / seconds) + offset, seconds - birthTime});
        birthTime = firstBirth + static_cast<double>(birth) / birthRate_;
    }
    timeToNextBirth_ = birthTime - seconds;
}

NodePtr EmitterNode::copyWithoutChildren() const
{
    auto twin = std::make_shared<EmitterNode>(*this);
    twin->particles_.clear();
    twin->lastOrigin_.reset();
    return twin;
}

}  // namespace vxm
