#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/JsonReader.h"
#include "Vexmoor_Editor/presentation/contract/StoredPreference.h"

#include <fmt/format.h>

namespace vxm {
namespace {

bool isValidStep(Int step)
{
    return step >= 0 && step <= AudioPreferenceChannel::maximumStep;
}

std::string invalidStepText(Int step)
{
    return fmt::format("Audio preference step must be between 0 and 10; received {}", step);
}

AudioPreferenceChannel decodeChannel(const JsonObject& channel)
{
    if (channel.contains("isEnabled"))
        throw Error("Audio preference channel uses the obsolete enabled flag");
    const Int step = channel.at("step").integer();
    if (!isValidStep(step))
        throw Error(invalidStepText(step));
    return AudioPreferenceChannel(step);
}

}  // namespace

AudioPreferenceChannel::AudioPreferenceChannel(Int step) : step(step)
{
    if (!isValidStep(step))
        fatal(invalidStepText(step));
}

FeedbackPreferences FeedbackPreferences::decode(std::string_view json)
{
    const JsonReader reader(json);
    const JsonObject root = reader.root().object();
    return {decodeChannel(root.at("music").object()), decodeChannel(root.at("sfx").object()),
            root.at("hapticsEnabled").boolean()};
}

std::string FeedbackPreferences::encode() const
{
    return fmt::format(R"({{"music":{{"step":{}}},"sfx":{{"step":{}}},"hapticsEnabled":{}}})", music.step, sfx.step,
                       hapticsEnabled);
}

void InMemoryFeedbackPreferencesController::setChangeHandler(ChangeHandler handler)
{
    require(!changeHandler_, "In-memory feedback preferences change handler was installed more than once");
    changeHandler_ = std::move(handler);
}

bool InMemoryFeedbackPreferencesController::toggleHaptics()
{
    commit({current_.music, current_.sfx, !current_.hapticsEnabled});
    return true;
}

bool InMemoryFeedbackPreferencesController::changeStep(AudioPreferenceCategory category, Int change)
{
    FeedbackPreferences next = current_;
    AudioPreferenceChannel& channel = category == AudioPreferenceCategory::music ? next.music : next.sfx;
    if (!isValidStep(channel.step + change))
        return false;
    channel.step += change;
    commit(next);
    return true;
}

void InMemoryFeedbackPreferencesController::commit(const FeedbackPreferences& preferences)
{
    store(preferences);
    current_ = preferences;
    if (changeHandler_)
        changeHandler_(preferences);
}

FeedbackPreferencesController::FeedbackPreferencesController(PreferenceStore& defaults)
    : InMemoryFeedbackPreferencesController(stored::load<FeedbackPreferences>(defaults, key)), defaults_(defaults)
{
}

void FeedbackPreferencesController::store(const FeedbackPreferences& preferences)
{
    stored::save(defaults_, key, preferences.encode());
}

}  // namespace vxm
