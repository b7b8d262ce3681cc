#include "Vexmoor_Editor/presentation/view/Letterbox.h"

#include <algorithm>

namespace vxm {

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
    constexpr QSize shape(16, 9);
    const QSize fitted = shape * std::max(std::min(width() / shape.width(), height() / shape.height()), 1);
    view_->setGeometry({QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted});
}

}  // namespace vxm
