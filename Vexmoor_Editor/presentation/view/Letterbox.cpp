#include "Vexmoor_Editor/presentation/view/Letterbox.h"

#include <algorithm>

namespace vxm {

QSize largestLetterboxed(QSize room)
{
    constexpr QSize shape(16, 9);
    return shape * std::max(std::min(room.width() / shape.width(), room.height() / shape.height()), 1);
}

QSize letterboxedFitting(QSize wanted, QSize room, QSize rest)
{
    if (std::max(wanted.width(), rest.width()) <= room.width() && wanted.height() + rest.height() <= room.height())
        return wanted;
    return largestLetterboxed(room - QSize(0, rest.height()));
}

Letterbox::Letterbox(QWidget* view, QWidget* parent) : QWidget(parent), view_(view)
{
    view_->setParent(this);
    setFocusProxy(view_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
}

void Letterbox::resizeEvent(QResizeEvent*)
{
    const QSize fitted = largestLetterboxed(size());
    view_->setGeometry({QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted});
}

}  // namespace vxm
