#include "Platform/base/Clock.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "tests/support/PlaceholderPackages.h"
#include "tools/performance/PerformanceCommandLine.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

TEST(PerformanceRigHost, OpensOnTheModeAskedFor)
{
    struct Case {
        QStringList arguments;
        PerformanceRunMode opensOn;
        std::string estimate;
    };
    const PreparedCampaignPtr campaign = test::prepared();
    for (const Case& asked : std::vector<Case>{
             {{"vexmoor-performance"}, PerformanceRunMode::characterize, "11 MIN"},
             {{"vexmoor-performance", "--mode", "smoke"}, PerformanceRunMode::smoke, "2 MIN"},
             {{"vexmoor-performance", "--mode", "sustained"}, PerformanceRunMode::sustained, "21 MIN"},
         }) {
        const auto line = readPerformanceCommandLine(asked.arguments);
        ASSERT_TRUE(line) << line.error().text;
        MetalSceneView view;
        const PerformanceRigHost host(view, line->options, [&](PerformanceAutorunScenario) { return campaign; },
                                      {.now = [] { return 0.0; }, .monotonicClock = &systemClock()});
        EXPECT_EQ(host.scene().runMode(), asked.opensOn) << asked.arguments.join(' ').toStdString();
        EXPECT_EQ(host.scene().estimatedDurationText(), asked.estimate);
        EXPECT_FALSE(host.scene().hasStarted());
    }
}

}  // namespace
}  // namespace vxm
