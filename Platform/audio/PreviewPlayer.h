#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/TaskQueue.h"
#include "Platform/media/AudioBuffer.h"

#include <expected>
#include <memory>

namespace vxm {

class AudioOutput;

/// Plays one M4A file at a time, of any length. Without a sound device it plays silently and takes as long.
/// It holds the device only while it plays.
class PreviewPlayer {
public:
    /// The player is made, used and destroyed on `mainQueue`, which must outlive it.
    explicit PreviewPlayer(TaskQueue& mainQueue);
    /// Plays through `output` and decodes on `worker`.
    PreviewPlayer(TaskQueue& mainQueue, std::shared_ptr<AudioOutput> output, std::shared_ptr<TaskQueue> worker);
    ~PreviewPlayer();

    /// Stops what was playing, even when the file cannot be opened. `didFinish` runs on the main queue when the sound
    /// has played to its end; never after `stop`, another `play` or the player's destruction.
    std::expected<void, AudioFailure> play(Bytes m4a, float gain = 1, Task didFinish = {});
    void stop();
    bool isPlaying() const { return didFinish_ != nullptr; }

private:
    class Playback;

    TaskQueue& mainQueue_;
    std::shared_ptr<TaskQueue> worker_;
    /// Touched only on the worker.
    std::shared_ptr<Playback> playback_;
    /// The worker holds it weakly, so the end of an earlier sound finds nothing.
    std::shared_ptr<Task> didFinish_;
};

}  // namespace vxm
