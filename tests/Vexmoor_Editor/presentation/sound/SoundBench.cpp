#include "tests/Vexmoor_Editor/presentation/sound/SoundBench.h"

#include "tests/support/PlaceholderPackages.h"

#include <cmath>
#include <numbers>

namespace vxm::test {

SoundBench::SoundBench(const FeedbackPreferences& preferences, PackageFiles files)
{
    VXMMap campaign = smallCampaign();
    campaign.gameAudio.menu.asset = WADMusicPath::fromLeafName("menu.m4a");
    levelID_ = campaign.levels[0].id;
    const auto music = [](double hertz) { return toneM4a(placeholderMusicFrames, placeholderAudioFormat, hertz); };
    // Earlier entries win.
    files.merge(PackageFiles{{"music/menu.m4a", music(menuHertz)},
                             {"music/drone.m4a", music(droneHertz)},
                             {"music/idle.m4a", music(idleHertz)},
                             {"music/fight.m4a", music(fightHertz)},
                             {"sfx/beep.m4a", toneM4a(48'000, {44'100, 1}, soundHertz)}});
    campaign_ = prepared(placeholderPackage(campaign, std::move(files)));
    owner_ = std::make_shared<PresentationAudioOwner>(campaign_, preferences, main_, output_, audio_);
    music_ = MenuMusicController::make(true, owner_, std::make_unique<MenuMusicStopScheduler>(main_));
}

SoundBench::~SoundBench()
{
    music_->stop();
    music_.reset();
    owner_.reset();
    settle();
}

void SoundBench::present(std::uint64_t id, const PresentationSoundtrackIntent& intent)
{
    music_->acceptPresentation(id, intent);
    music_->commitPresentation(id, intent);
    music_->presentationDidRenderFrame(id, intent);
}

void SoundBench::settle()
{
    for (int round = 0; round < 4; ++round) {
        audio_->drain();
        main_.drain();
    }
}

void SoundBench::play(double seconds)
{
    constexpr Frames block = 480;
    for (Frames left = mixFrames(seconds); left > 0; left -= block) {
        settle();
        const auto samples = output_->render(std::min(left, block));
        for (std::size_t index = 0; index < samples.size(); index += mixFormat.channelCount)
            heard_.push_back(samples[index]);
        const std::size_t frames = samples.size() / mixFormat.channelCount;
        const double rendered = static_cast<double>(frames) / mixFormat.sampleRate;
        audio_->advance(rendered);
        main_.advance(rendered);
    }
}

double SoundBench::amplitude(double hertz, Frames first, Frames count) const
{
    double real = 0;
    double imaginary = 0;
    for (Frames frame = first; frame < first + count; ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / mixFormat.sampleRate;
        real += heard_.at(frame) * std::cos(phase);
        imaginary += heard_.at(frame) * std::sin(phase);
    }
    return 2 * std::hypot(real, imaginary) / static_cast<double>(count);
}

double SoundBench::peak(Frames first, Frames count) const
{
    double loudest = 0;
    for (Frames frame = first; frame < first + count; ++frame)
        loudest = std::max(loudest, std::abs(static_cast<double>(heard_.at(frame))));
    return loudest;
}

}  // namespace vxm::test
