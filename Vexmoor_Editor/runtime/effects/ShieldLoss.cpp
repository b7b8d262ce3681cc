#include "Vexmoor_Editor/runtime/effects/ShieldLoss.h"

#include "Platform/base/Fatal.h"

#include <cmath>

namespace vxm::ShieldLoss {
namespace {

constexpr Color paleBlue = Color::hex(0xB6C3FB);
constexpr Size hotspotSize{5, 5};
constexpr std::array<double, sliceCount> sliceDisplacements{-6, 4, -2, 6, -4, 2, -6, 4};

constexpr int lastFrame = frameCount - 1;
constexpr int lastSliceFrame = 3;
constexpr std::array<double, lastSliceFrame + 1> sliceAlphas{1, 1, 0.7, 0.4};
constexpr std::array<double, frameCount> fragmentAlphas{1, 1, 1, 1, 1, 0.5, 0.25};
constexpr double brightSliceBlend = 0.35;

/// The shards lie round the rim. Small cycles of the index vary them, so that no generator is needed.
FragmentPlan fragmentPlan(int index, double radius, Vector hitSide)
{
    constexpr double slowestSpeed = 4;
    constexpr double fastestSpeed = 12;
    constexpr double hitSideBoost = 3;

    const Vector outward = Vector::fromAngle(index * 2 * pi / fragmentCount);
    const double side = index % 5 == 0 ? 2 : 1;
    const double offset = index % 3 - 1;
    const double boost = hitSideBoost * std::max(dot(hitSide, outward), 0.0);
    const double speed = std::min(boost + slowestSpeed + 5 * index % 7, fastestSpeed);
    return {.visual = {.position = roundedToWholePoints(Point{} + outward * (radius + offset)),
                       .size = {side, side},
                       .color = index % 4 == 0 ? Color::white() : paleBlue,
                       .zPosition = 2},
            .travel = outward * speed + outward.perpendicular() * offset};
}

VisualState restingState(const VisualPlan& plan, bool isVisible)
{
    return {plan.position, 1, plan.color, plan.colorBlendFactor, plan.blendMode, isVisible};
}

VisualState sliceState(const SlicePlan& plan, std::size_t index, int frame)
{
    VisualState state = restingState(plan.visual, frame >= 1 && frame <= lastSliceFrame);
    if (frame == 0)
        return state;
    const int step = std::min(frame, lastSliceFrame);
    state.position.x = std::round(state.position.x + (step / 2.0 + 0.5) * plan.horizontalDisplacement);
    state.alpha = sliceAlphas[step];
    state.color = Color::white();
    state.colorBlendFactor = index % 3 == 0 ? brightSliceBlend : 0;
    return state;
}

VisualState fragmentState(const FragmentPlan& plan, int frame)
{
    VisualState state = restingState(plan.visual, frame >= 1 && frame <= lastFrame);
    if (frame == 0)
        return state;
    const int step = std::min(frame, lastFrame);
    state.position = roundedToWholePoints(state.position + plan.travel * (step - 1) / (lastFrame - 1));
    state.alpha = fragmentAlphas[step];
    return state;
}

bool isValid(const VisualPlan& plan)
{
    return plan.position.isFinite() && isFinitePositive(plan.size) && std::isfinite(plan.colorBlendFactor) &&
           plan.colorBlendFactor >= 0 && plan.colorBlendFactor <= 1 && std::isfinite(plan.zPosition);
}

bool isNormalized(const Rect& rect)
{
    return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height) &&
           rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.maxX() <= 1 && rect.maxY() <= 1;
}

void requireValidVisual(const VisualPlan& plan)
{
    require(isValid(plan), "ShieldLoss visual plan contains invalid geometry or presentation values");
    if (plan.textureRole == TextureRole::shieldSlice)
        require(isNormalized(plan.normalizedRect), "ShieldLoss slice texture rect must be finite and normalized");
}

/// The slice and fragment counts are fixed by the plan's type.
void validate(const Plan& plan)
{
    require(plan.effectDirection.isFinite() && std::abs(plan.effectDirection.length() - 1) < 0.000001,
            "ShieldLoss plan requires a normalized, finite effect direction");
    requireValidVisual(plan.flash);
    requireValidVisual(plan.hotspot);
    for (const SlicePlan& slice : plan.slices) {
        requireValidVisual(slice.visual);
        require(std::isfinite(slice.horizontalDisplacement), "ShieldLoss slice displacement must be finite");
    }
    for (const FragmentPlan& fragment : plan.fragments) {
        requireValidVisual(fragment.visual);
        require(fragment.travel.isFinite(), "ShieldLoss fragment travel must be finite");
    }
}

}  // namespace

SlicePlans slicePlans(Size shieldSize)
{
    require(isFinitePositive(shieldSize), "ShieldLoss requires a finite, positive shield size");
    const double height = shieldSize.height / sliceCount;
    SlicePlans slices;
    for (std::size_t index = 0; index < sliceCount; ++index) {
        const auto row = static_cast<double>(index);
        slices[index] = {.visual = {.textureRole = TextureRole::shieldSlice,
                                    .normalizedRect = {0, row / sliceCount, 1, 1.0 / sliceCount},
                                    .position = {0, height * (row + 0.5) - shieldSize.height / 2},
                                    .size = {shieldSize.width, height},
                                    .color = Color::white().withAlpha(0),
                                    .zPosition = 1},
                         .horizontalDisplacement = sliceDisplacements[index]};
    }
    return slices;
}

Plan makePlan(Size shieldSize, double collisionRadius, Vector effectDirection)
{
    Plan plan;
    plan.slices = slicePlans(shieldSize);
    require(isFinitePositive(collisionRadius), "ShieldLoss geometry requires a finite, positive collision radius");
    require(collisionRadius <= std::min(shieldSize.width, shieldSize.height) / 2,
            "ShieldLoss collision radius must fit inside the shield");
    require(effectDirection.isFinite(), "ShieldLoss effect direction must be finite");
    require(isFinitePositive(effectDirection.length()),
            "ShieldLoss effect direction must have a finite, nonzero magnitude");

    plan.effectDirection = effectDirection.normalized();
    plan.flash = {.textureRole = TextureRole::shield,
                  .size = shieldSize,
                  .colorBlendFactor = 1,
                  .blendMode = BlendMode::add,
                  .zPosition = 2};
    plan.hotspot = {.position = roundedToWholePoints(Point{} + plan.effectDirection * collisionRadius),
                    .size = hotspotSize,
                    .blendMode = BlendMode::add,
                    .zPosition = 3};
    for (int index = 0; index < std::ssize(plan.fragments); ++index)
        plan.fragments[index] = fragmentPlan(index, collisionRadius, plan.effectDirection);
    validate(plan);
    return plan;
}

State evaluate(const Plan& plan, double elapsed)
{
    require(isFiniteNonNegative(elapsed), "ShieldLoss evaluation requires finite, nonnegative elapsed time");
    if (elapsed >= duration)
        return evaluateFrame(plan, frameCount);
    return evaluateFrame(plan, std::min(static_cast<int>(elapsed * effectFrameRate), lastFrame));
}

State evaluateFrame(const Plan& plan, int frame)
{
    require(frame >= 0, "ShieldLoss evaluation requires a nonnegative frame");
    validate(plan);
    State state;
    state.flash = restingState(plan.flash, frame == 0);
    state.hotspot = restingState(plan.hotspot, frame == 0);
    for (std::size_t index = 0; index < sliceCount; ++index)
        state.slices[index] = sliceState(plan.slices[index], index, frame);
    for (std::size_t index = 0; index < fragmentCount; ++index)
        state.fragments[index] = fragmentState(plan.fragments[index], frame);
    state.isComplete = frame >= frameCount;
    return state;
}

}  // namespace vxm::ShieldLoss
