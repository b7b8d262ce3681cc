#include "VXMMapCore/geometry/LevelTime.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vxm {
namespace {

TEST(LevelTime, TruncatesToTheMillisecond)
{
    const std::pair<double, const char*> cases[]{{-0.0, "00:00.000"},
                                                 {307.25, "05:07.250"},
                                                 {59.9999, "00:59.999"},
                                                 {6000, "100:00.000"},
                                                 {9223372036854776.0, "153722867280912:56.000"}};
    for (const auto& [seconds, clockText] : cases)
        EXPECT_EQ(LevelTime::clockText(seconds), clockText);
    EXPECT_TRUE(LevelTime::clockText(1.7e308).ends_with(".000"));
}

TEST(LevelTime, ATypedTimePrintsAsItself)
{
    // Every millisecond of the first two minutes, then a stride that meets every millisecond digit again.
    for (int time = 0; time < 2 * 3600 * 1000; time += time < 120'000 ? 1 : 37) {
        const std::string typed = fmt::format("{:02}:{:02}.{:03}", time / 60000, time / 1000 % 60, time % 1000);
        ASSERT_EQ(LevelTime::clockText(LevelTime::parse(typed).value()), typed);
    }
}

TEST(LevelTime, RefusesEveryOtherForm)
{
    for (const char* typed :
         {"", "5:07.250", "05:7.250", "05:07.25", "05:60.000", "05:07:250", "-5:07.250", "05:07.2a0", "1e1:00.000"})
        EXPECT_FALSE(LevelTime::parse(typed)) << typed;
    EXPECT_FALSE(LevelTime::parse(std::string(308, '9') + ":00.000"));
    EXPECT_FALSE(LevelTime::parse(std::string(400, '9') + ":00.000"));
}

}  // namespace
}  // namespace vxm
