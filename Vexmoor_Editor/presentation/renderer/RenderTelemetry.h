#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

namespace vxm {

class Clock;

/// How the device ended a frame's work.
struct MetalSceneRenderCommandBufferStatus {
    static constexpr unsigned completed = 4;

    unsigned rawValue = completed;

    bool operator==(const MetalSceneRenderCommandBufferStatus&) const = default;
};

/// One moment in the life of a frame. Times are in seconds.
struct MetalSceneRenderTelemetryEvent {
    struct DrawAttempt {
        std::optional<double> frameInterval;
    };
    struct MissingDrawable {};
    struct GpuBackpressureWait {
        double duration;
    };
    struct CpuFrameDuration {
        double duration;
    };
    struct SubmittedFrame {};
    struct CompletedFrame {
        MetalSceneRenderCommandBufferStatus commandBufferStatus;
        std::optional<double> gpuDuration;
    };
    struct DrawablePresentation {
        double presentedTime;
        bool presented;
    };
    using Detail = std::variant<DrawAttempt, MissingDrawable, GpuBackpressureWait, CpuFrameDuration, SubmittedFrame,
                                CompletedFrame, DrawablePresentation>;

    std::uint64_t frameID;
    Detail detail;
};

/// Always called on the main thread.
using RenderTelemetryHandler = std::function<void(const MetalSceneRenderTelemetryEvent&)>;

/// Reports one frame, to the handler that was installed when it began. Without one it does nothing.
class FrameTelemetry {
public:
    FrameTelemetry() = default;
    FrameTelemetry(RenderTelemetryHandler handler, std::uint64_t frameID, const Clock& clock);

    std::optional<std::uint64_t> frameID() const { return handler_ ? std::optional(frameID_) : std::nullopt; }

    void send(MetalSceneRenderTelemetryEvent::Detail detail) const;
    /// Runs the wait for the previous frame and reports its length. This frame's own time starts after it.
    void measureWait(const std::function<void()>& wait);
    void didSubmit() const;
    void didPresent() const;

private:
    RenderTelemetryHandler handler_;
    std::uint64_t frameID_ = 0;
    const Clock* clock_ = nullptr;
    double startTime_ = 0;
};

/// Numbers the frames that have a handler, from 1.
class RenderTelemetry {
public:
    void setHandler(RenderTelemetryHandler handler) { handler_ = std::move(handler); }
    bool hasHandler() const { return handler_ != nullptr; }
    /// Makes the next draw attempt the first, without an interval.
    void forgetLastDrawTime() { lastDrawTime_.reset(); }

    /// Reports the attempt to draw.
    FrameTelemetry beginFrame(const Clock& clock);

private:
    RenderTelemetryHandler handler_;
    std::uint64_t lastFrameID_ = 0;
    std::optional<double> lastDrawTime_;
};

/// Measures frames per second over windows of half a second.
class FrameRateCounter {
public:
    /// Gives the rate when this frame closes a window.
    std::optional<int> countFrame(double wallTime);

private:
    std::optional<double> startTime_;
    int frameCount_ = 0;
};

}  // namespace vxm
