#pragma once

namespace vxm {

/// A monotonic time in seconds, from an arbitrary start.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

/// The machine's monotonic clock.
const Clock& systemClock();

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double start = 0) : now_(start) {}

    double now() const override { return now_; }
    void advance(double seconds) { now_ += seconds; }

private:
    double now_;
};

}  // namespace vxm
