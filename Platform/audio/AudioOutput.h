#pragma once

namespace vxm {

class Mixer;

/// Where a mixer's frames go. It is started, asked and stopped by one thread at a time.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Renders the mixer from now until `stop`. It cannot fail.
    virtual void start(Mixer& mixer) = 0;
    /// Returns once the mixer is no longer being rendered.
    virtual void stop() = 0;
    /// Whether it should be started afresh, because the device has gone or one has come.
    virtual bool hasChanged() const = 0;
};

}  // namespace vxm
