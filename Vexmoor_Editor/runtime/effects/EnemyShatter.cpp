#include "Vexmoor_Editor/runtime/effects/EnemyShatter.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

#include <array>

namespace vxm::EnemyShatter {
namespace {

constexpr std::array<double, 6> fragmentSides{1, 2, 2, 2, 3, 4};
/// The part of the sprite in which fragments start.
constexpr double startSpread = 0.8;
constexpr double widestJitter = 0.85;
constexpr double shortestTravel = 14;
constexpr double longestTravel = 52;
constexpr double shortestLifetime = 0.25;
constexpr double longestLifetime = 0.6;
constexpr double fragmentZPosition = 11;

constexpr Color flashColor{0.85, 1, 1};
constexpr double flashDuration = 0.12;
constexpr double flashTargetScale = 1.6;
constexpr double flashZPosition = 12;

void requireElapsed(double elapsed)
{
    require(isFiniteNonNegative(elapsed), "EnemyShatter evaluation requires a finite, nonnegative elapsed time");
}

FragmentPlan drawFragment(const FlashPlan& sprite, double baseAngle, std::span<const Color> palette,
                          RandomGenerator& generator)
{
    const double spread = std::min(sprite.size.width, sprite.size.height) * 0.5 * startSpread;
    const double side = generator.pick(fragmentSides);
    const Color color = generator.pick(palette);
    const Vector offset{generator.uniform(-spread, spread), generator.uniform(-spread, spread)};
    const double jitter = generator.uniform(-widestJitter, widestJitter);
    const double angle = baseAngle + jitter * generator.uniform(0, 1);
    const double travel = generator.uniform(shortestTravel, longestTravel);
    const double lifetime = generator.uniform(shortestLifetime, longestLifetime);
    return {.color = color,
            .side = side,
            .startPosition = roundedToWholePoints(sprite.position + offset.rotated(sprite.rotation)),
            .travel = Vector::fromAngle(angle) * travel,
            .lifetime = lifetime};
}

void playOnce(const NodePtr& node, double duration, Action::Update update, Node& parent)
{
    parent.addChild(node);
    node->run(Action::sequence({Action::custom(duration, std::move(update)), Action::removeFromParent()}));
}

}  // namespace

FragmentState FragmentPlan::state(double elapsed) const
{
    requireElapsed(elapsed);
    require(isFinitePositive(lifetime), "EnemyShatter fragment lifetime must be finite and positive");
    const double remaining = 1 - clamp01(elapsed / lifetime);
    return {roundedToWholePoints(startPosition + travel * (1 - remaining * remaining)), elapsed < lifetime};
}

FlashState FlashPlan::evaluate(double elapsed) const
{
    requireElapsed(elapsed);
    require(isFinitePositive(duration) && isFinitePositive(targetScale),
            "EnemyShatter flash duration and target scale must be finite and positive");
    const double progress = clamp01(elapsed / duration);
    return {.alpha = 1 - progress, .scale = mix(1, targetScale, progress), .isVisible = elapsed < duration};
}

double Plan::duration() const
{
    double longest = std::max(flash.duration, 0.0);
    for (const FragmentPlan& fragment : fragments)
        longest = std::max(longest, fragment.lifetime);
    return longest;
}

State Plan::evaluate(double elapsed) const
{
    State state{.fragments = {}, .flash = flash.evaluate(elapsed), .isComplete = duration() <= elapsed};
    state.fragments.reserve(fragments.size());
    for (const FragmentPlan& fragment : fragments)
        state.fragments.push_back(fragment.state(elapsed));
    return state;
}

Plan makePlan(Point position, Size size, double rotation, Vector impactDirection, std::span<const Color> palette,
              RandomGenerator& generator)
{
    require(position.isFinite() && isFinitePositive(size) && std::isfinite(rotation),
            "EnemyShatter.makePlan requires finite geometry with a positive size");
    require(impactDirection.isFinite(), "EnemyShatter.makePlan requires a finite impact direction");
    require(!palette.empty(), "EnemyShatter.makePlan called with an empty palette");

    // Unused, but a seed's burst begins after it.
    generator.next(palette.size());
    const double baseAngle = impactDirection == Vector{} ? generator.uniform(-pi, pi) : impactDirection.angle();

    Plan plan{.fragments = {}, .flash = {position, size, rotation, flashColor, flashDuration, flashTargetScale}};
    plan.fragments.reserve(fragmentCount);
    while (plan.fragments.size() < fragmentCount)
        plan.fragments.push_back(drawFragment(plan.flash, baseAngle, palette, generator));
    return plan;
}

Plan makePlan(const SpriteNode& sprite, Vector impactDirection, std::span<const Color> palette,
              RandomGenerator& generator)
{
    return makePlan(sprite.position(), sprite.size(), sprite.zRotation(), impactDirection, palette, generator);
}

void makeNodes(const Plan& plan, const TexturePtr& flashTexture, Node& parent)
{
    for (const FragmentPlan& fragment : plan.fragments) {
        const auto fly = [fragment](Node& node, double elapsed) { node.setPosition(fragment.state(elapsed).position); };
        playOnce(makeFragmentSprite(fragment), fragment.lifetime, fly, parent);
    }
    const auto flare = [flash = plan.flash](Node& node, double elapsed) {
        const FlashState state = flash.evaluate(elapsed);
        node.setAlpha(state.alpha);
        node.setScale(state.scale);
    };
    playOnce(makeFlashSprite(plan.flash, flashTexture), plan.flash.duration, flare, parent);
}

std::shared_ptr<SpriteNode> makeFragmentSprite(const FragmentPlan& plan)
{
    auto sprite = std::make_shared<SpriteNode>(plan.color, Size{plan.side, plan.side});
    sprite->setPosition(plan.startPosition);
    sprite->setZPosition(fragmentZPosition);
    return sprite;
}

std::shared_ptr<SpriteNode> makeFlashSprite(const FlashPlan& plan, const TexturePtr& texture)
{
    auto sprite = std::make_shared<SpriteNode>(texture, plan.size);
    sprite->setColor(plan.color);
    sprite->setColorBlendFactor(1);
    sprite->setBlendMode(BlendMode::add);
    sprite->setPosition(plan.position);
    sprite->setZRotation(plan.rotation);
    sprite->setZPosition(flashZPosition);
    return sprite;
}

}  // namespace vxm::EnemyShatter
