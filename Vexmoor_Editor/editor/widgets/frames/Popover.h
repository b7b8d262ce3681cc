#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"

#include <QWidget>

namespace vxm::ui {

/// A panel that floats below a control until Escape, a click elsewhere or `close()`; it then deletes itself.
class Popover : public QWidget {
public:
    static Popover* present(QWidget* anchor, View content, Callback closed = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Popover(QWidget* anchor, Callback closed);

    Callback closed_;
};

}  // namespace vxm::ui
