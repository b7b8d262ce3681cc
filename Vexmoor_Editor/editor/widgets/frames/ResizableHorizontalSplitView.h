#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"

#include <QWidget>

namespace vxm::ui {

struct SplitLimits {
    double minimumLeadingWidth = 0;
    double maximumLeadingWidth = 0;
    double minimumDetailWidth = 0;

    /// What the leading pane gets of `totalWidth` when it asks for `requested`.
    double clamp(double requested, double totalWidth) const;
};

/// Two panes with a divider that the user drags. The stored width is written by a drag only, and shown clamped.
/// While the leading pane is hidden, the detail pane has all the room.
class ResizableHorizontalSplitView : public QWidget {
public:
    ResizableHorizontalSplitView(Binding<double> leadingWidth, SplitLimits limits, View leading, View detail);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        double startWidth;
        double startX;
    };

    double shownWidth() const;
    void layOut();

    Binding<double> leadingWidth_;
    SplitLimits limits_;
    QWidget* leading_;
    QWidget* detail_;
    QWidget* divider_;
    QWidget* strip_;
    std::optional<Drag> drag_;
};

}  // namespace vxm::ui
