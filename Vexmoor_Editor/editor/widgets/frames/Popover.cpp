#include "Vexmoor_Editor/editor/widgets/frames/Popover.h"

#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>

namespace vxm::ui {

Popover::Popover(QWidget* anchor, Callback closed) : QWidget(anchor, Qt::Popup), closed_(std::move(closed))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_NoMouseReplay);
}

Popover* Popover::present(QWidget* anchor, View content, Callback closed)
{
    constexpr int gap = 4;
    auto* popover = new Popover(anchor, std::move(closed));
    setContent(popover, column({content}, {.margins = inset(1)}));
    refresh(popover);
    popover->adjustSize();

    // Below the anchor, on the side of it where the window has more room, and wholly on the screen.
    const QRect target(anchor->mapToGlobal(QPoint()), anchor->size());
    const QRect screen = anchor->screen()->availableGeometry();
    const bool opensLeftwards = target.center().x() > anchor->window()->geometry().center().x();
    const int x = opensLeftwards ? target.right() + 1 - popover->width() : target.left();
    popover->move(std::max(screen.left(), std::min(x, screen.right() + 1 - popover->width())),
                  std::max(screen.top(), std::min(target.bottom() + gap, screen.bottom() + 1 - popover->height())));
    popover->show();
    return popover;
}

void Popover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBox(painter, rect(), color(Surface::window), color(Surface::outline), 1, 0);
}

void Popover::closeEvent(QCloseEvent*)
{
    hide();
    if (closed_)
        perform(this, std::exchange(closed_, {}));
}

}  // namespace vxm::ui
