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
    const auto fit = [&window, wanted] { window.resize(letterboxedFitting(wanted, ui::roomOnScreen(window))); };
    fit();
    ui::showFitted(window, fit);
    window.activateWindow();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return largestLetterboxed(window.size());
}

}  // namespace vxm
