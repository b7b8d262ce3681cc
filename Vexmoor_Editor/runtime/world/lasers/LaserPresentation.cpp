#include "Vexmoor_Editor/runtime/world/lasers/LaserPresentation.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/SplitMix.h"
#include "VXMMapCore/geometry/LaserFieldState.h"

namespace vxm {
namespace {

constexpr double framesPerSecond = 12;
constexpr Int collapseFrames = 2;
constexpr Int restoreFrames = 6;

constexpr Int cycleFrames = 127;
constexpr Int cyclesPerPeriod = 2048;
constexpr Int periodFrames = cycleFrames * cyclesPerPeriod;
/// A cycle's first pulse starts before this frame.
constexpr Int pulseStartFrames = 69;
/// Three frames of zap, then a dark one.
constexpr Int pulseFrames = 4;
constexpr Int onePulsePercentile = 60;
constexpr Int twoPulsePercentile = 90;

// Each kind of draw has a stream of its own.
constexpr std::uint64_t phaseOffsetStream = 0xd1b54a32d192ed03;
constexpr std::uint64_t pulseCountStream = 0x6eed0e9da4d94a4f;
constexpr std::uint64_t pulseStartStream = 0x517cc1b727220a95;

Int drawBelow(Int upperBound, std::uint64_t key)
{
    return static_cast<Int>(SplitMix::mix(key) % static_cast<std::uint64_t>(upperBound));
}

/// Rounding must not hold back a frame that begins at exactly this time.
Int wholeFrames(double frames)
{
    constexpr double tolerance = 0.000001;
    return saturatingInt(frames + tolerance);
}

std::uint64_t cellKey(MapCell cell)
{
    return (static_cast<std::uint64_t>(cell.x) << 32) + static_cast<std::uint64_t>(cell.y);
}

}  // namespace

std::uint64_t laserVariationHash(const MapLaserConnection& connection)
{
    const auto [low, high] = std::minmax({cellKey(connection.first.cell), cellKey(connection.second.cell)});
    const bool isVertical = connection.orientation == MapLaserConnection::Orientation::vertical;
    return SplitMix::mix((low * SplitMix::increment) ^ (high * SplitMix::firstMultiplier) ^
                         (isVertical ? SplitMix::secondMultiplier : 0));
}

LaserZapCycle laserZapCycle(Int cycle, std::uint64_t hash)
{
    require(cycle >= 0 && cycle < cyclesPerPeriod, "A laser zap cycle must lie within the period");
    const std::uint64_t base = hash + static_cast<std::uint64_t>(cycle) * SplitMix::increment;
    const Int percentile = drawBelow(100, base + pulseCountStream);
    return {.start = drawBelow(pulseStartFrames, base + pulseStartStream),
            .pulses = 1 + (percentile >= onePulsePercentile) + (percentile >= twoPulsePercentile)};
}

std::optional<Int> laserZapFrame(std::uint64_t hash, double time)
{
    require(std::isfinite(time) && time >= 0, "A laser zap requires a finite time of zero or more");
    const Int counter = wholeFrames(std::fmod(time, periodFrames / framesPerSecond) * framesPerSecond);
    const Int frame = (counter + drawBelow(periodFrames, hash + phaseOffsetStream)) % periodFrames;
    const auto [start, pulses] = laserZapCycle(frame / cycleFrames, hash);
    const Int sinceStart = frame % cycleFrames - start;
    if (sinceStart < 0 || sinceStart / pulseFrames >= pulses || sinceStart % pulseFrames == pulseFrames - 1)
        return std::nullopt;
    return sinceStart % pulseFrames;
}

LaserSegmentPresentation laserSegmentPresentation(double remaining, std::optional<Int> zapFrame)
{
    if (remaining <= 0)
        return {.phase = LaserSegmentPhase::active, .zapFrame = zapFrame};
    if (remaining <= LaserFieldState::restoringDuration) {
        const double progress = 1 - remaining / LaserFieldState::restoringDuration;
        return {LaserSegmentPhase::restoring, std::min(wholeFrames(progress * restoreFrames), restoreFrames - 1)};
    }
    const double sinceDisruption = LaserFieldState::disruptionDuration - remaining;
    if (sinceDisruption < collapseFrames / framesPerSecond) {
        const Int frame = std::min(wholeFrames(sinceDisruption * framesPerSecond), collapseFrames - 1);
        return {LaserSegmentPhase::collapsing, frame};
    }
    return {LaserSegmentPhase::absent};
}

}  // namespace vxm
