#pragma once

#include "Platform/base/Color.h"
#include "Platform/base/Random.h"
#include "Platform/scene/Node.h"
#include "Platform/scene/Texture.h"

namespace vxm {

/// How an emitter's particles are born and how they fade. They stay where they were born.
struct ParticleStyle {
    TexturePtr texture;
    /// Multiplies the texture.
    Color color = Color::white();
    BlendMode blendMode = BlendMode::alpha;
    /// Seconds.
    double lifetime = 1;
    double alpha = 1;
    /// Change in a second.
    double alphaSpeed = 0;
    /// Of the texture's natural size.
    double scale = 1;
    double scaleSpeed = 0;
    /// The box, centred on the emitter, in which particles are born.
    Size positionRange;
    /// Relative to the target.
    double zPosition = 0;
};

/// Leaves particles evenly along its way. They live in a target's coordinates without being its children.
///
/// The particles belong to the emitter: they follow it to another parent, and are drawn only while it is.
class EmitterNode : public Node {
public:
    struct Particle {
        /// In the target's coordinates.
        Point position;
        double age = 0;
    };

    /// `birthRate` is particles a second. The target is held weakly; nothing is emitted or shown once it is gone.
    EmitterNode(ParticleStyle style, double birthRate, std::weak_ptr<const Node> target);

    const ParticleStyle& style() const { return style_; }
    double birthRate() const { return birthRate_; }
    void setBirthRate(double birthRate) { birthRate_ = birthRate; }
    std::shared_ptr<const Node> target() const { return target_.lock(); }
    /// Oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

private:
    friend class Scene;

    NodePtr copyWithoutChildren() const override;
    /// Notes where a new emitter starts, before physics first moves it.
    void beginFrame();
    void advance(double seconds);
    void emitAlong(Point from, Point to, double seconds);

    ParticleStyle style_;
    double birthRate_;
    std::weak_ptr<const Node> target_;
    std::vector<Particle> particles_;
    std::optional<Point> lastOrigin_;
    double timeToNextBirth_ = 0;
    RandomGenerator jitter_{0};
};

}  // namespace vxm
