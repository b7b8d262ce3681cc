#pragma once

#include "Platform/graphics/Handle.h"

#include <optional>

namespace vxm::gl {

/// Measures how long the device takes over the drawing between `begin` and `end`.
class GpuTimer {
public:
    void begin();
    void end();

    /// Waits for the measured drawing. Empty when the driver reports no time.
    std::optional<double> seconds() const;

private:
    Handle<ObjectKind::query> start_;
    Handle<ObjectKind::query> end_;
};

}  // namespace vxm::gl
