#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/presentation/view/Letterbox.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "tests/support/WidgetEvents.h"
#include "tools/performance/PerformanceWindow.h"

#include <QScreen>

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vxm {
namespace {

TEST(PerformanceWindow, AWindowOnASmallScreenFitsWithItsViewAtSixteenByNine)
{
    auto* view = new MetalSceneView;
    Letterbox window(view);
    window.setMinimumSize(640, 360);
    const QSize drawn = showPerformanceWindow(window, {1280, 720});

    const QRect available = window.screen()->availableGeometry();
    SCOPED_TRACE(
        fmt::format("{}x{} screen, view {}x{}", available.width(), available.height(), drawn.width(), drawn.height()));
    ASSERT_TRUE(test::waitUntil([&] {
        return view->size() == drawn && !ui::isBeingFitted(window) && window.frameGeometry() != window.geometry();
    }));
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    EXPECT_EQ(drawn.width() * 9, drawn.height() * 16);
    // Only a screen without room for the view as asked makes it smaller, and then no more than it must.
    const QSize frame = window.frameGeometry().size() - window.size();
    const bool holdsWanted = available.width() >= 1280 + frame.width() && available.height() >= 720 + frame.height();
    EXPECT_EQ(drawn == QSize(1280, 720), holdsWanted);
    if (!holdsWanted) {
        EXPECT_TRUE(available.width() < window.frameGeometry().width() + 16 ||
                    available.height() < window.frameGeometry().height() + 9);
    }

    // What the result records as the view and its drawable is what the window really has.
    ASSERT_TRUE(test::waitUntil([&] { return view->host()->sceneRenderer().presentationMetrics().has_value(); }));
    const PresentationMetrics& metrics = *view->host()->sceneRenderer().presentationMetrics();
    EXPECT_EQ(metrics.viewSize, (Size{double(drawn.width()), double(drawn.height())}));
    EXPECT_EQ(metrics.drawableSize, (Size{double(drawn.width()), double(drawn.height())} * window.devicePixelRatioF()));
}

}  // namespace
}  // namespace vxm
