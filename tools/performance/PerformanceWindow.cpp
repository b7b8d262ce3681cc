#include "tools/performance/PerformanceWindow.h"

#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/presentation/view/Letterbox.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace vxm {

QSize showPerformanceWindow(QWidget& window, QSize wanted)
{
    // The harness's window is the program's first, so the window manager's frame is known only once it is on the
    // screen: it is fitted without the frame first, then again with it.
    window.resize(letterboxedFitting(wanted, ui::roomOnScreen(window)));
    window.show();
    window.activateWindow();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QSize fitted = letterboxedFitting(wanted, ui::roomOnScreen(window));
    if (fitted != window.size()) {
        window.resize(fitted);
        ui::centreOnScreen(window);
    }
    return largestLetterboxed(window.size());
}

}  // namespace vxm
