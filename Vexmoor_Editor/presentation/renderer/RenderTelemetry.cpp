#include "Vexmoor_Editor/presentation/renderer/RenderTelemetry.h"

#include "Platform/base/Clock.h"
#include "Platform/base/Fatal.h"

#include <cmath>
#include <limits>

namespace vxm {

using Event = MetalSceneRenderTelemetryEvent;

FrameTelemetry::FrameTelemetry(RenderTelemetryHandler handler, std::uint64_t frameID, const Clock& clock)
    : handler_(std::move(handler)), frameID_(frameID), clock_(&clock)
{
}

void FrameTelemetry::send(Event::Detail detail) const
{
    if (handler_)
        handler_({frameID_, detail});
}

void FrameTelemetry::measureWait(const std::function<void()>& wait)
{
    if (!handler_) {
        wait();
        return;
    }
    const double before = clock_->now();
    wait();
    send(Event::GpuBackpressureWait{clock_->now() - before});
    startTime_ = clock_->now();
}

void FrameTelemetry::didSubmit() const
{
    if (!handler_)
        return;
    send(Event::CpuFrameDuration{clock_->now() - startTime_});
    send(Event::SubmittedFrame{});
}

void FrameTelemetry::didPresent() const
{
    if (!handler_)
        return;
    const double time = clock_->now();
    send(Event::DrawablePresentation{time, time > 0 && std::isfinite(time)});
}

FrameTelemetry RenderTelemetry::beginFrame(const Clock& clock)
{
    if (!handler_)
        return {};
    require(lastFrameID_ < std::numeric_limits<std::uint64_t>::max(),
            "Metal scene render telemetry exhausted its frame identifier space");
    const double now = clock.now();
    const std::optional<double> interval = lastDrawTime_ ? std::optional(now - *lastDrawTime_) : std::nullopt;
    lastDrawTime_ = now;

    FrameTelemetry frame(handler_, ++lastFrameID_, clock);
    frame.send(Event::DrawAttempt{interval});
    return frame;
}

std::optional<int> FrameRateCounter::countFrame(double wallTime)
{
    constexpr double window = 0.5;
    ++frameCount_;
    if (!startTime_)
        startTime_ = wallTime;
    const double elapsed = wallTime - *startTime_;
    if (elapsed < window)
        return std::nullopt;

    const auto rate = static_cast<int>(std::round(frameCount_ / elapsed));
    frameCount_ = 0;
    startTime_ = wallTime;
    return rate;
}

}  // namespace vxm
