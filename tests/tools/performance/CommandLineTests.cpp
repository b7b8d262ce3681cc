#include "tools/performance/PerformanceCommandLine.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

QStringList argumentsOf(const std::vector<QString>& options)
{
    QStringList arguments{"vexmoor-performance"};
    for (const QString& option : options)
        arguments.append(option);
    return arguments;
}

TEST(PerformanceCommandLine, OpensTheRigWithoutAnOutputAndAutorunsOnlyWithOne)
{
    struct Case {
        std::vector<QString> options;
        bool autoruns;
        std::filesystem::path output;
    };
    for (const Case& accepted : std::vector<Case>{
             {{"--mode", "smoke"}, false, ""},
             {{"--mode", "sustained", "--output", "result.json"}, false, "result.json"},
             {{"--mode", "smoke", "--autorun", "--output", "result.json"}, true, "result.json"},
         }) {
        const auto line = readPerformanceCommandLine(argumentsOf(accepted.options));
        ASSERT_TRUE(line) << line.error().text;
        EXPECT_TRUE(line->options.request.isPerformanceRigEnabled);
        EXPECT_EQ(line->options.request.shouldAutorun, accepted.autoruns);
        EXPECT_EQ(line->options.quitsWhenDone, accepted.autoruns);
        EXPECT_EQ(line->options.output, accepted.output);
    }
}

TEST(PerformanceCommandLine, RefusesWithALineThatSaysWhatIsWrongOverTheUsage)
{
    struct Case {
        std::vector<QString> options;
        std::string reason;
    };
    for (const Case& refused : std::vector<Case>{
             {{"--mode", "smoke", "--autorun"}, "--autorun needs --output FILE"},
             {{"--mode", "quick"}, "--mode must be"},
             {{"--size", "480x270"}, "--size must be"},
             {{"--measurement", "inf"}, "--warmup, --measurement and --cycles must be"},
             {{"--speed", "2"}, "Unknown option 'speed'"},
         }) {
        const auto line = readPerformanceCommandLine(argumentsOf(refused.options));
        ASSERT_FALSE(line) << refused.reason;
        EXPECT_THAT(line.error().text, StartsWith(refused.reason));
        EXPECT_THAT(line.error().text, HasSubstr("Usage:"));
        EXPECT_EQ(line.error().status, 2);
    }
    const auto help = readPerformanceCommandLine(argumentsOf({"--help"}));
    ASSERT_FALSE(help);
    EXPECT_EQ(help.error().status, 0);
}

}  // namespace
}  // namespace vxm
