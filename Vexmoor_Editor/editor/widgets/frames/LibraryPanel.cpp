#include "Vexmoor_Editor/editor/widgets/frames/LibraryPanel.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"

#include <QEvent>

#include <algorithm>

namespace vxm::ui {
namespace {

/// A header over the collection. Short of room for both, the collection gives way and the header stays whole.
class HeaderOverContent : public QWidget {
public:
    HeaderOverContent(QWidget* header, QWidget* content)
        : header_(header), content_(content), contentMinimum_(content->minimumSize())
    {
        // The collection's least size is the column's to keep while it has the room, since a widget cannot be made
        // smaller than its own.
        content_->setMinimumSize(0, 0);
        header_->setParent(this);
        content_->setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        onRefresh(this, [this] { layOut(); });
    }

    QSize minimumSizeHint() const override
    {
        return stacked(header_->minimumSizeHint(), content_->minimumSizeHint().expandedTo(contentMinimum_));
    }
    QSize sizeHint() const override { return stacked(header_->sizeHint(), content_->sizeHint()); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            layOut();
        return QWidget::event(event);
    }

private:
    static QSize stacked(QSize top, QSize bottom)
    {
        top = top.expandedTo({0, 0});
        bottom = bottom.expandedTo({0, 0});
        return {std::max(top.width(), bottom.width()), top.height() + bottom.height()};
    }

    void layOut()
    {
        const int headerHeight = std::min(height(), std::max(header_->minimumSizeHint().height(), 0));
        header_->setGeometry(0, 0, width(), headerHeight);
        content_->setGeometry(0, headerHeight, width(), height() - headerHeight);
    }

    QWidget* header_;
    QWidget* content_;
    QSize contentMinimum_;
};

}  // namespace

View libraryPanel(const LibraryPanelDescription& description)
{
    const View header =
        row({label(description.title, TextRole::headline), label(description.count, TextRole::caption, Tone::secondary),
             spacer(), row(description.actions, {.spacing = 2})});
    std::vector<View> bars{header.height(metrics::controlHeight)};
    if (!description.filters.empty())
        bars.push_back(row(description.filters));
    const View top = column(bars, {.spacing = 10, .margins = inset(metrics::margin, 12)});
    const View panel =
        surface(Surface::window, new HeaderOverContent(column({top, divider()}, {.spacing = 0}), description.content));
    setErrorTitle(panel, description.errorTitle);
    return panel;
}

}  // namespace vxm::ui
