#pragma once

#include "Platform/audio/BufferOutput.h"
#include "VXMMapCore/package/PackageTree.h"
#include "Vexmoor_Editor/presentation/sound/MenuMusicController.h"
#include "Vexmoor_Editor/presentation/sound/PresentationAudioOwner.h"

namespace vxm::test {

/// The tones of the bench's campaign, each a whole number of periods in every window of `SoundBench::window`.
inline constexpr double menuHertz = 440;
inline constexpr double idleHertz = 220;
inline constexpr double fightHertz = 880;
inline constexpr double droneHertz = 320;
inline constexpr double soundHertz = 660;

/// A campaign of one level with a tone for each soundtrack layer and a one-second tone for every sound, played by the
/// real owner and menu music controller into a buffer. Both queues and the rendering go by one manual clock.
class SoundBench {
public:
    static constexpr Frames window = 2400;

    /// `files` replace the bench's own.
    explicit SoundBench(const FeedbackPreferences& preferences = {}, PackageFiles files = {});
    ~SoundBench();

    const Uuid& levelID() const { return levelID_; }
    PresentationAudioOwner& owner() { return *owner_; }
    MenuMusicController& music() { return *music_; }
    BufferOutput& output() { return *output_; }

    /// What the renderer reports of a presentation: accepted, committed and drawn.
    void present(std::uint64_t id, const PresentationSoundtrackIntent& intent);

    /// Runs both queues, renders `seconds` of sound and keeps the left channel.
    void play(double seconds);
    Frames renderedFrames() const { return std::ssize(heard_); }
    /// The amplitude of one tone in the window that begins at a frame.
    double amplitude(double hertz, Frames first, Frames count = window) const;
    double amplitudeAt(double hertz, double seconds) const { return amplitude(hertz, mixFrames(seconds)); }
    /// The largest sample in that stretch.
    double peak(Frames first, Frames count) const;

private:
    void settle();

    ManualQueue main_;
    std::shared_ptr<ManualQueue> audio_ = std::make_shared<ManualQueue>();
    std::shared_ptr<BufferOutput> output_ = std::make_shared<BufferOutput>();
    PreparedCampaignPtr campaign_;
    Uuid levelID_;
    std::shared_ptr<PresentationAudioOwner> owner_;
    std::shared_ptr<MenuMusicController> music_;
    std::vector<float> heard_;
};

}  // namespace vxm::test
