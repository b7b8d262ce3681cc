#include "Vexmoor_Editor/runtime/ai/traffic/EnemyMotor.h"

#include "Vexmoor_Editor/runtime/ai/traffic/MotionMath.h"

#include <algorithm>

namespace vxm::traffic {
namespace {

using Direction = EnemyMotor::Direction;

Direction opposite(Direction direction)
{
    return direction == Direction::forward ? Direction::reverse : Direction::forward;
}

Direction directionAlong(Vector velocity, double heading)
{
    return dot(velocity, Vector::fromAngle(heading)) < 0 ? Direction::reverse : Direction::forward;
}

Vector travelVector(double heading, Direction direction)
{
    return Vector::fromAngle(direction == Direction::forward ? heading : wrapHeading(heading + halfTurn));
}

bool isSameMotion(const Candidate& a, const Candidate& b)
{
    return a.velocity == b.velocity && a.heading == b.heading && a.staticClearanceRadius == b.staticClearanceRadius;
}

}  // namespace

void SpeedLadder::add(double speed)
{
    if (std::none_of(begin(), end(), [&](double present) { return std::abs(present - speed) <= epsilon; }))
        speeds_[count_++] = speed;
}

/// The distinct headings that the actor reaches by aiming at its desired heading and to both sides of it.
class EnemyMotor::HeadingFan {
public:
    struct Blade {
        double heading;
        int side;
    };

    HeadingFan(const EnemyMotor& motor, int passingSide)
    {
        add(motor.turnedHeading(), 0);
        for (double deflection : {halfTurn / 8, halfTurn / 4, halfTurn / 2}) {
            for (int side : {passingSide, -passingSide})
                add(motor.headingToward(wrapHeading(motor.request_.desiredHeading + side * deflection)), side);
        }
    }

    std::span<const Blade> blades() const { return {blades_.data(), count_}; }

private:
    void add(double heading, int side)
    {
        if (std::ranges::none_of(blades(), [&](const Blade& kept) { return isSameHeading(heading, kept.heading); }))
            blades_[count_++] = {heading, side};
    }

    std::array<Blade, 7> blades_{};
    std::size_t count_ = 0;
};

EnemyMotor::EnemyMotor(const Request& request, double frameDuration)
    : request_(request),
      frameDuration_(frameDuration),
      heading_(wrapHeading(request.heading)),
      speed_(speedOf(request.velocity))
{
}

double EnemyMotor::turn(double from, double toward, double maximumDelta)
{
    return wrapHeading(from + std::clamp(wrapHeading(toward - from), -maximumDelta, maximumDelta));
}

double EnemyMotor::headingToward(double target) const
{
    return turn(heading_, target, frameDuration_ * request_.maximumTurnRate);
}

double EnemyMotor::turnedHeading() const
{
    return headingToward(wrapHeading(request_.desiredHeading));
}

std::optional<Direction> EnemyMotor::currentDirection() const
{
    if (!moves(request_.velocity))
        return std::nullopt;
    return directionAlong(request_.velocity, heading_);
}

Direction EnemyMotor::desiredDirection() const
{
    const Vector wish = moves(request_.desiredVelocity) ? request_.desiredVelocity : request_.velocity;
    return directionAlong(wish, wrapHeading(request_.desiredHeading));
}

std::optional<EnemyMotor::SpeedRange> EnemyMotor::speedRange(Direction direction) const
{
    const auto speedAfter = [&](double initialSpeed, double time) {
        return std::min(initialSpeed + time * request_.maximumAcceleration, request_.maximumSpeed);
    };

    const std::optional<Direction> current = currentDirection();
    if (!current) {
        const double upper = speedAfter(0, frameDuration_);
        if (direction == Direction::reverse && upper <= epsilon)
            return std::nullopt;
        return SpeedRange{0, upper};
    }
    if (current == direction) {
        // An actor above its speed limit slows only as fast as it can brake.
        const double lower = std::max(speed_ - frameDuration_ * request_.maximumBraking, 0.0);
        return SpeedRange{lower, std::max(lower, speedAfter(speed_, frameDuration_))};
    }
    const double timeAfterStopping = frameDuration_ - speed_ / request_.maximumBraking;
    const double upper = speedAfter(0, timeAfterStopping);
    if (timeAfterStopping <= epsilon || upper <= epsilon)
        return std::nullopt;
    return SpeedRange{0, upper};
}

SpeedLadder EnemyMotor::nominalSpeeds(Direction direction, double targetSpeed) const
{
    SpeedLadder ladder;
    if (const std::optional<SpeedRange> range = speedRange(direction)) {
        const double anchor = std::clamp(targetSpeed, range->lower, range->upper);
        for (double share : {1.0, 0.75, 0.5, 0.0})
            ladder.add(std::max(share * anchor, range->lower));
        if (range->lower <= epsilon)
            ladder.add(0);
    }
    return ladder;
}

SpeedLadder EnemyMotor::speedOptions(Direction direction) const
{
    return nominalSpeeds(direction, infinity);
}

SpeedLadder EnemyMotor::allSpeedOptions() const
{
    SpeedLadder ladder = speedOptions(Direction::forward);
    for (double speed : speedOptions(Direction::reverse))
        ladder.add(speed);
    return ladder;
}

void EnemyMotor::candidates(int passingSide, std::vector<Candidate>& result) const
{
    result.clear();
    const HeadingFan fan(*this, passingSide);
    const Direction direction = desiredDirection();
    appendNominalCandidates(fan, direction, result);
    appendOppositeCandidates(fan, opposite(direction), result);

    // An actor that cannot accelerate, and still drifts backwards by a rounding residue, has no ladder at all.
    if (result.empty())
        result.push_back({.heading = turnedHeading()});
}

void EnemyMotor::appendNominalCandidates(const HeadingFan& fan, Direction direction,
                                         std::vector<Candidate>& result) const
{
    const double targetSpeed = std::min(speedOf(request_.desiredVelocity), request_.maximumSpeed);
    const SpeedLadder speeds = nominalSpeeds(direction, targetSpeed);
    for (const auto& [heading, side] : fan.blades()) {
        const Vector travel = travelVector(heading, direction);
        for (std::size_t rung = 0; rung < speeds.size(); ++rung) {
            CandidateKind kind = CandidateKind::avoiding;
            if (side == 0 && rung == 0)
                kind = CandidateKind::nominal;
            else if (side == 0 && rung + 1 == speeds.size())
                kind = CandidateKind::yielding;
            result.push_back({.velocity = travel * speeds[rung],
                              .heading = heading,
                              .kind = kind,
                              .passingSide = side,
                              .ordinal = std::ssize(result)});
        }
    }
}

void EnemyMotor::appendOppositeCandidates(const HeadingFan& fan, Direction direction,
                                          std::vector<Candidate>& result) const
{
    const bool isMovingThatWay = currentDirection() == direction;
    const bool canBackOff =
        request_.purpose == Purpose::navigate && speed_ <= frameDuration_ * request_.maximumBraking + epsilon;
    if (!isMovingThatWay && !canBackOff)
        return;

    const SpeedLadder speeds = speedOptions(direction);
    for (const HeadingFan::Blade& blade : fan.blades()) {
        const Vector travel = travelVector(blade.heading, direction);
        for (double speed : speeds) {
            if (speed <= epsilon)
                continue;
            result.push_back({.velocity = travel * speed,
                              .heading = blade.heading,
                              .kind = CandidateKind::avoiding,
                              .ordinal = std::ssize(result),
                              .isRevalidationOnly = !isMovingThatWay});
        }
    }
}

void EnemyMotor::staticEscapeCandidates(std::span<const StaticEscapeHeading> headings,
                                        std::vector<Candidate>& result) const
{
    const auto speedsOrStandstill = [&](Direction direction) {
        SpeedLadder speeds = speedOptions(direction);
        if (speeds.empty())
            speeds.add(0);
        return speeds;
    };
    const SpeedLadder forwardSpeeds = speedsOrStandstill(Direction::forward);
    const SpeedLadder reverseSpeeds = speedsOrStandstill(Direction::reverse);

    result.clear();
    Int ordinal = 0;
    for (const StaticEscapeHeading& escape : headings) {
        const double facingAway = wrapHeading(escape.heading + halfTurn);
        const bool reverses = headingDistance(facingAway, heading_) < headingDistance(escape.heading, heading_);
        const double heading = headingToward(reverses ? facingAway : escape.heading);
        const Vector facing = Vector::fromAngle(heading);
        for (double speed : reverses ? reverseSpeeds : forwardSpeeds) {
            const Candidate candidate{.velocity = facing * (reverses ? -speed : speed),
                                      .heading = heading,
                                      .kind = CandidateKind::avoiding,
                                      .ordinal = ordinal++,
                                      .staticClearanceRadius = escape.clearanceRadius,
                                      .staticTargetHeading = escape.heading};
            // Standing candidates all stay: they differ in the way out that they prepare.
            const auto repeats = [&](const Candidate& kept) { return isSameMotion(kept, candidate); };
            if (!moves(candidate.velocity) || std::ranges::none_of(result, repeats))
                result.push_back(candidate);
        }
    }
}

}  // namespace vxm::traffic
