#include "Vexmoor_Editor/performance/PerformanceEnvironment.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

PerformanceSystemInformation facts(std::map<std::string, std::string, std::less<>> values)
{
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };
}

const PerformanceApplicationBundle bundle = [](std::string_view key) -> std::optional<std::string> {
    return key == "CFBundleVersion" ? "34" : "1.2";
};

TEST(Environment, capturesWhatTheMachineTellsAndNamesTheRestUnknown)
{
    const PerformanceGraphicsDevice device{"llvmpipe", 9};
    const auto machine = facts({{"hw.machine", "x86_64"},
                                {"kern.osrelease", "26.5.0-generic"},
                                {"kern.osversion", std::string("#1 SMP\0\0\0", 9)}});
    const PerformanceEnvironmentCapture capture = captureEnvironment(device, bundle, machine);
    EXPECT_EQ(capture.runtimeIdentity, (PerformanceRuntimeIdentity{PerformancePlatform::linux, "unknown", "26.5.0",
                                                                   "#1 SMP", "x86_64", "llvmpipe", 9}));
    EXPECT_EQ(capture.applicationVersion, "1.2");
    EXPECT_EQ(capture.buildNumber, "34");
    EXPECT_EQ(capture, captureEnvironment(device, bundle, machine));
    EXPECT_EQ(systemInformationText(facts({{"hw.model", "\xff"}}), "hw.model"), "\uFFFD");
}

TEST(Environment, writesThreeVersionNumbers)
{
    EXPECT_EQ(operatingSystemVersionText("6.1.0-18-amd64"), "6.1.0");
    EXPECT_EQ(operatingSystemVersionText("6.8"), "6.8.0");
    EXPECT_EQ(operatingSystemVersionText(""), "0.0.0");
}

TEST(EnvironmentDeathTest, stopsWithoutTheBuildsVersions)
{
    const PerformanceApplicationBundle empty = [](std::string_view key) -> std::optional<std::string> {
        return key == "CFBundleVersion" ? std::nullopt : std::optional<std::string>("");
    };
    EXPECT_DEATH(bundleText("CFBundleVersion", empty),
                 "Performance environment capture requires a nonempty CFBundleVersion bundle value");
    EXPECT_DEATH(bundleText("CFBundleShortVersionString", empty),
                 "Performance environment capture requires a nonempty CFBundleShortVersionString bundle value");
}

}  // namespace
}  // namespace vxm
