#include "Platform/base/Clock.h"
#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "tests/support/MenuStage.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/WidgetEvents.h"
#include "tools/performance/PerformanceCommandLine.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

TEST(PerformanceRigHost, OpensOnTheModeAskedFor)
{
    struct Case {
        QStringList arguments;
        std::string mode;
        std::string estimate;
    };
    const PreparedCampaignPtr campaign = test::prepared();
    for (const Case& asked : std::vector<Case>{
             {{"vexmoor-performance"}, "CHARACTERIZE", "ESTIMATED DURATION: 11 MIN"},
             {{"vexmoor-performance", "--mode", "smoke"}, "SMOKE", "ESTIMATED DURATION: 2 MIN"},
             {{"vexmoor-performance", "--mode", "sustained"}, "SUSTAINED", "ESTIMATED DURATION: 21 MIN"},
         }) {
        SCOPED_TRACE(asked.arguments.join(' ').toStdString());
        const auto line = readPerformanceCommandLine(asked.arguments);
        ASSERT_TRUE(line) << line.error().text;
        MetalSceneView view;
        const PerformanceRigHost host(view, line->options, [&](PerformanceAutorunScenario) { return campaign; },
                                      {.now = [] { return 0.0; }, .monotonicClock = &systemClock()});
        test::showWindow(view, {1280, 720});
        MetalSceneRenderer& renderer = view.host()->sceneRenderer();
        ASSERT_TRUE(test::waitUntil([&] { return renderer.currentPointerReceiver() != nullptr; }));
        const std::vector<std::string> shown = test::visibleTexts(*renderer.currentPointerReceiver());
        EXPECT_THAT(shown, IsSupersetOf(std::vector<std::string>{"RUN MODE", asked.mode, asked.estimate, "START"}));
        EXPECT_THAT(shown, Not(Contains(HasSubstr("STARTING IN")))) << "the rig waits for START";
    }
}

}  // namespace
}  // namespace vxm
