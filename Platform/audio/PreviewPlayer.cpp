#include "Platform/audio/PreviewPlayer.h"

#include "Platform/audio/AudioEngine.h"
#include "Platform/audio/DeviceOutput.h"

namespace vxm {

/// The worker's side of the player.
class PreviewPlayer::Playback {
public:
    Playback(std::shared_ptr<AudioOutput> output, TaskQueue& worker) : output_(std::move(output)), worker_(worker) {}

    void play(AudioStream stream, float gain, Task didEnd)
    {
        engine_.emplace(*output_, worker_, [this, didEnd = std::move(didEnd)] {
            if (engine_->mixer().isStreamOver(Mixer::Bus::main) || output_->hasChanged()) {
                stop();
                didEnd();
            }
        });
        Mixer& mixer = engine_->mixer();
        mixer.setGain(Mixer::Bus::main, gain);
        mixer.setStream(Mixer::Bus::main, std::move(stream), 0);
        mixer.startStreams(mixer.now());
    }

    void stop() { engine_.reset(); }

private:
    std::shared_ptr<AudioOutput> output_;
    TaskQueue& worker_;
    std::optional<AudioEngine> engine_;
};

PreviewPlayer::PreviewPlayer(TaskQueue& mainQueue) : mainQueue_(mainQueue) {}

PreviewPlayer::PreviewPlayer(TaskQueue& mainQueue, std::shared_ptr<AudioOutput> output,
                             std::shared_ptr<TaskQueue> worker)
    : mainQueue_(mainQueue),
      worker_(std::move(worker)),
      playback_(std::make_shared<Playback>(std::move(output), *worker_))
{
}

PreviewPlayer::~PreviewPlayer()
{
    stop();
}

std::expected<void, AudioFailure> PreviewPlayer::play(Bytes m4a, float gain, Task didFinish)
{
    stop();
    auto opened = AudioStream::open(std::move(m4a), mixFormat, AudioStream::Repeat::once);
    if (!opened)
        return std::unexpected(opened.error());

    // Most players never play, and need neither a thread nor the sound system.
    if (!playback_) {
        worker_ = std::make_shared<BackgroundQueue>();
        playback_ = std::make_shared<Playback>(std::make_shared<DeviceOutput>(), *worker_);
    }

    didFinish_ = std::make_shared<Task>(std::move(didFinish));
    const Task finish = [this, weak = std::weak_ptr(didFinish_)] {
        if (const auto callback = weak.lock()) {
            didFinish_.reset();
            if (*callback)
                (*callback)();
        }
    };
    worker_->post([playback = playback_, stream = std::make_shared<AudioStream>(std::move(*opened)), gain, finish,
                   &mainQueue = mainQueue_] {
        playback->play(std::move(*stream), gain, [&mainQueue, finish] { mainQueue.post(finish); });
    });
    return {};
}

void PreviewPlayer::stop()
{
    if (std::exchange(didFinish_, nullptr))
        worker_->post([playback = playback_] { playback->stop(); });
}

}  // namespace vxm
