#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vxm {

/// Marks the case being run in the log, as a "Performance Case" interval, and logs cases whose result could not be
/// assembled.
class PerformanceRunInstrumentation {
public:
    /// Ends the open interval first, if any.
    void beginCase(std::string_view scenarioName, double now);
    /// Ends the open interval; a second call finds none and does nothing.
    void endCase(double now);
    void logAssemblyFailure(std::string_view scenarioName, std::string_view errorDescription);

    bool hasOpenInterval() const { return interval_.has_value(); }

private:
    struct Interval {
        std::string name;
        double beganAt = 0;
    };

    std::optional<Interval> interval_;
};

}  // namespace vxm
