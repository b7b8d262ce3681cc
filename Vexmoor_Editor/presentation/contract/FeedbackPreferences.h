#pragma once

#include "Platform/base/Numbers.h"

#include <functional>
#include <string>
#include <string_view>

namespace vxm {

class PreferenceStore;

/// A loudness, from 0 (off) to `maximumStep` (full).
struct AudioPreferenceChannel {
    static constexpr Int maximumStep = 10;

    explicit AudioPreferenceChannel(Int step = maximumStep);

    Int step;

    bool operator==(const AudioPreferenceChannel&) const = default;
};

enum class AudioPreferenceCategory { music, sfx };

/// The player's choices about sound and haptics.
struct FeedbackPreferences {
    AudioPreferenceChannel music = AudioPreferenceChannel();
    AudioPreferenceChannel sfx = AudioPreferenceChannel();
    bool hapticsEnabled = true;

    /// Throws `Error`.
    static FeedbackPreferences decode(std::string_view json);
    std::string encode() const;

    bool operator==(const FeedbackPreferences&) const = default;
};

/// Gives the feedback preferences, and tells one observer of their changes.
class FeedbackPreferencesProviding {
public:
    using ChangeHandler = std::function<void(const FeedbackPreferences&)>;

    virtual ~FeedbackPreferencesProviding() = default;

    virtual FeedbackPreferences current() const = 0;
    /// There can be only one at a time.
    virtual void setChangeHandler(ChangeHandler handler) = 0;
    virtual void removeChangeHandler() = 0;
};

/// Changes the feedback preferences a step at a time. The results say whether anything changed.
class FeedbackPreferencesEditing : public FeedbackPreferencesProviding {
public:
    virtual bool toggleHaptics() = 0;
    virtual bool incrementStep(AudioPreferenceCategory category) = 0;
    virtual bool decrementStep(AudioPreferenceCategory category) = 0;
};

/// Feedback preferences that last as long as the object.
class InMemoryFeedbackPreferencesController : public FeedbackPreferencesEditing {
public:
    explicit InMemoryFeedbackPreferencesController(const FeedbackPreferences& initial = {}) : current_(initial) {}

    FeedbackPreferences current() const override { return current_; }
    void setChangeHandler(ChangeHandler handler) override;
    void removeChangeHandler() override { changeHandler_ = nullptr; }

    bool toggleHaptics() override;
    bool incrementStep(AudioPreferenceCategory category) override { return changeStep(category, 1); }
    bool decrementStep(AudioPreferenceCategory category) override { return changeStep(category, -1); }

private:
    /// Runs on every change, before the change handler.
    virtual void store(const FeedbackPreferences&) {}

    bool changeStep(AudioPreferenceCategory category, Int change);
    void commit(const FeedbackPreferences& preferences);

    FeedbackPreferences current_;
    ChangeHandler changeHandler_;
};

/// Feedback preferences that are also kept in the user's preferences. Unreadable ones give way to the defaults.
class FeedbackPreferencesController final : public InMemoryFeedbackPreferencesController {
public:
    static constexpr const char* key = "feedback-preferences-v2";

    explicit FeedbackPreferencesController(PreferenceStore& defaults);

private:
    void store(const FeedbackPreferences& preferences) override;

    PreferenceStore& defaults_;
};

}  // namespace vxm
