#include "Platform/base/PreferenceStore.h"
#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"
#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"
#include "tests/support/ErrorText.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

using test::errorText;

TEST(RenderQualityPreferences, StepsWithoutWrappingAndStoresBeforeItTells)
{
    InMemoryPreferenceStore store;
    RenderQualityPreferencesController preferences(store, 5);
    int changes = 0;
    preferences.setChangeHandler([&](const RenderQualityConfiguration& quality) {
        ++changes;
        EXPECT_EQ(store.value("gameplay-render-configuration-v2"), quality.encode());
    });

    EXPECT_FALSE(preferences.increaseGeometryResolution());
    EXPECT_TRUE(preferences.decreaseGeometryResolution());
    EXPECT_TRUE(preferences.decreaseCoreBloomResolution());
    EXPECT_FALSE(preferences.decreaseCoreBloomResolution());
    EXPECT_TRUE(preferences.increaseWideBloomResolution());
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(RenderQualityPreferencesController(store, 10).current().encode(),
              R"({"geometryResolution":5,"coreBloomResolution":"off","wideBloomResolution":"quarter"})");
}

TEST(RenderQualityPreferences, FallsBackToTheNearestCoarserResolution)
{
    for (const auto [divisor, scale, expected] : {std::array{5, 7, 7}, {5, 3, 3}, {2, 4, 2}, {5, 12, 6}}) {
        InMemoryRenderQualityPreferencesController preferences({{divisor}}, 10);
        preferences.updateDisplayScale(scale);
        EXPECT_EQ(preferences.current().geometryResolution.divisor, expected);
    }
}

TEST(RenderQualityPreferences, SurvivesWhateverIsStored)
{
    const char* zero = R"({"geometryResolution":0,"coreBloomResolution":"off","wideBloomResolution":"off"})";
    const char* extra =
        R"({"geometryResolution":2,"coreBloomResolution":"off","wideBloomResolution":"off","bloomStrength":1})";
    EXPECT_EQ(errorText([&] { return RenderQualityConfiguration::decode(zero); }),
              "Geometry resolution divisor must be positive; received 0");
    EXPECT_EQ(errorText([&] { return RenderQualityConfiguration::decode(extra); }),
              "Render configuration has the unexpected key bloomStrength");
    for (const char* json : {zero, extra, "", "[]", R"({"geometryResolution":1})",
                             R"({"geometryResolution":1,"coreBloomResolution":"quarter","wideBloomResolution":"off"})",
                             R"({"geometryResolution":1,"coreBloomResolution":"off","wideBloomResolution":"max"})"}) {
        InMemoryPreferenceStore store;
        store.set(RenderQualityPreferencesController::key, json);
        EXPECT_EQ(RenderQualityPreferencesController(store, 3).current(), RenderQualityConfiguration()) << json;
    }
}

TEST(FeedbackPreferences, StoresAndReportsOnlyRealChanges)
{
    InMemoryPreferenceStore store;
    FeedbackPreferencesController preferences(store);
    int changes = 0;
    preferences.setChangeHandler([&](const FeedbackPreferences&) { ++changes; });

    EXPECT_FALSE(preferences.incrementStep(AudioPreferenceCategory::music));
    EXPECT_FALSE(store.value("feedback-preferences-v2"));
    while (preferences.decrementStep(AudioPreferenceCategory::sfx)) {
    }
    preferences.removeChangeHandler();
    EXPECT_TRUE(preferences.toggleHaptics());
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(store.value("feedback-preferences-v2"),
              R"({"music":{"step":10},"sfx":{"step":0},"hapticsEnabled":false})");
    EXPECT_EQ(FeedbackPreferencesController(store).current(), preferences.current());
}

TEST(FeedbackPreferences, RefusesObsoleteAndImpossibleChannels)
{
    const auto failure = [](const std::string& music) {
        return errorText([&] {
            return FeedbackPreferences::decode(R"({"sfx":{"step":4},"hapticsEnabled":true,"music":)" + music + "}");
        });
    };
    EXPECT_EQ(failure(R"({"step":4})"), "");
    EXPECT_EQ(failure(R"({"isEnabled":false})"), "Audio preference channel uses the obsolete enabled flag");
    EXPECT_NE(failure(R"({"step":11})"), "");
    EXPECT_NE(failure("{}"), "");
}

}  // namespace
}  // namespace vxm
