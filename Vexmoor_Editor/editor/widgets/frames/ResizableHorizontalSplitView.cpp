#include "Vexmoor_Editor/editor/widgets/frames/ResizableHorizontalSplitView.h"

#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

#include <QMouseEvent>

namespace vxm::ui {
namespace {

constexpr int stripWidth = 9;

}  // namespace

double SplitLimits::clamp(double requested, double totalWidth) const
{
    const double upper = std::min(maximumLeadingWidth, std::max(minimumLeadingWidth, totalWidth - minimumDetailWidth));
    return std::min(std::max(requested, minimumLeadingWidth), upper);
}

ResizableHorizontalSplitView::ResizableHorizontalSplitView(Binding<double> leadingWidth, SplitLimits limits,
                                                           View leading, View detail)
    : leadingWidth_(std::move(leadingWidth)),
      limits_(limits),
      leading_(leading),
      detail_(detail),
      divider_(verticalDivider()),
      strip_(new QWidget)
{
    // The strip comes last, so that it lies over both panes.
    for (QWidget* child : {leading_, detail_, divider_, strip_})
        child->setParent(this);
    strip_->setCursor(Qt::SplitHCursor);
    strip_->installEventFilter(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    onRefresh(this, [this] { layOut(); });
}

QSize ResizableHorizontalSplitView::minimumSizeHint() const
{
    const QSize detail = detail_->minimumSizeHint().expandedTo({0, 0});
    if (leading_->isHidden())
        return detail;
    return {qRound(limits_.clamp(0, 0)) + 1 + detail.width(),
            std::max(detail.height(), leading_->minimumSizeHint().height())};
}

double ResizableHorizontalSplitView::shownWidth() const
{
    return limits_.clamp(leadingWidth_.get(), width());
}

void ResizableHorizontalSplitView::layOut()
{
    const bool isSplit = !(leading_->isHidden() && leading_->testAttribute(Qt::WA_WState_ExplicitShowHide));
    const int edge = qRound(shownWidth());
    const int detailStart = isSplit ? edge + 1 : 0;
    leading_->setGeometry(0, 0, edge, height());
    divider_->setGeometry(edge, 0, 1, height());
    strip_->setGeometry(edge - stripWidth / 2, 0, stripWidth, height());
    detail_->setGeometry(detailStart, 0, width() - detailStart, height());
    divider_->setVisible(isSplit);
    strip_->setVisible(isSplit);
}

bool ResizableHorizontalSplitView::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        layOut();
    return QWidget::event(event);
}

bool ResizableHorizontalSplitView::eventFilter(QObject*, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    // Measured on the screen: the strip itself moves under the pointer.
    const double x = mouse->globalPosition().x();
    if (mouse->button() == Qt::LeftButton)
        drag_ = mouse->type() == QEvent::MouseButtonRelease ? std::nullopt : std::optional(Drag{shownWidth(), x});
    if (drag_) {
        const double proposed = limits_.clamp(drag_->startWidth + x - drag_->startX, width());
        perform(this, [this, proposed] { leadingWidth_.set(proposed); });
    }
    return true;
}

}  // namespace vxm::ui
