#include "Vexmoor_Editor/runtime/ai/traffic/MotionContract.h"

#include "Platform/base/Fatal.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace vxm::traffic {
namespace {

/// The shortest text that reads back as the value, with a fractional part even when it is whole.
std::string number(double value)
{
    std::string text = fmt::to_string(value);
    if (text.find_first_not_of("-0123456789") == std::string::npos)
        text += ".0";
    return text;
}

bool areFinite(std::initializer_list<double> values)
{
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

void validatePose(const Request& request)
{
    if (request.position.isFinite() && request.velocity.isFinite() && request.desiredVelocity.isFinite() &&
        areFinite({request.heading, request.desiredHeading}))
        return;
    fatal(fmt::format("Enemy motion request {} requires finite pose and velocity values", request.id));
}

void validateRadii(const Request& request)
{
    const double preferred = request.preferredStaticRadius;
    const double minimum = request.minimumStaticRadius;
    if (areFinite({request.radius, preferred, minimum}) && request.radius > 0 && minimum > 0 && minimum <= preferred)
        return;
    fatal(fmt::format(
        "Enemy motion request {} requires ordered positive radii; dynamic {}, preferred static {}, minimum static {}",
        request.id, number(request.radius), number(preferred), number(minimum)));
}

void validateLimits(const Request& request)
{
    const double speed = request.maximumSpeed;
    const double acceleration = request.maximumAcceleration;
    const double braking = request.maximumBraking;
    const double turnRate = request.maximumTurnRate;
    if (areFinite({speed, acceleration, braking, turnRate}) && std::min({speed, acceleration, turnRate}) >= 0 &&
        braking > 0)
        return;
    fatal(fmt::format("Enemy motion request {} requires finite nonnegative speed, acceleration, and turn rate with "
                      "positive braking; speed {}, acceleration {}, braking {}, turn rate {}",
                      request.id, number(speed), number(acceleration), number(braking), number(turnRate)));
}

}  // namespace

void validate(std::span<const Request> requests, Timing timing)
{
    const double frameDuration = timing.frameDuration;
    const double predictionHorizon = timing.predictionHorizon;
    require(areFinite({frameDuration, predictionHorizon}) && frameDuration > 0 && predictionHorizon >= frameDuration,
            "Enemy motion prediction requires finite durations with prediction no shorter than the frame");
    for (const Request& request : requests) {
        validatePose(request);
        validateRadii(request);
        validateLimits(request);
    }
}

std::string actorDescription(const Actor& actor)
{
    if (!actor.hasSelection())
        return fmt::format("id={} missing", actor.id());
    const Request& request = actor.request();
    const Vector selected = actor.command().velocity;
    return fmt::format("id={} position=({},{}) radius={} selected=({},{}) requested=({},{}) forced={}", request.id,
                       number(request.position.x), number(request.position.y), number(request.radius),
                       number(selected.dx), number(selected.dy), number(request.desiredVelocity.dx),
                       number(request.desiredVelocity.dy), request.isForced);
}

std::string pairsDescription(std::span<const Actor> actors, std::span<const ActorPair> pairs)
{
    std::vector<std::string> texts;
    for (const auto [lower, upper] : pairs)
        texts.push_back(fmt::format("PairKey(lowerID: {}, upperID: {})", actors[lower].id(), actors[upper].id()));
    return fmt::format("[{}]", fmt::join(texts, ", "));
}

std::string terminalConflictReport(std::span<const Actor> actors, std::span<const ActorPair> conflicts)
{
    std::set<std::size_t> involved;
    for (const auto [lower, upper] : conflicts)
        involved.insert({lower, upper});
    std::vector<std::string> texts;
    texts.reserve(involved.size());
    for (std::size_t index : involved)
        texts.push_back(actorDescription(actors[index]));
    return fmt::format("{} duration={} actors=[{}]", pairsDescription(actors, conflicts),
                       number(actors.front().timing().frameDuration), fmt::join(texts, "; "));
}

}  // namespace vxm::traffic
