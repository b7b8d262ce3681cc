#include "Vexmoor_Editor/editor/widgets/controls/FieldBox.h"

#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace vxm::ui {
namespace {

/// The outline that a borderless editor and its neighbours share.
class FieldBox : public QWidget {
public:
    explicit FieldBox(QWidget* editor) : editor_(editor) { editor->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        return false;
    }

    void mousePressEvent(QMouseEvent*) override { editor_->setFocus(Qt::MouseFocusReason); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBox(painter, rect(), color(Surface::field), color(Surface::outline));
        if (editor_->hasFocus())
            paintFocusRing(painter, rect());
    }

private:
    QWidget* editor_;
};

}  // namespace

View fieldBox(View content, QWidget* editor)
{
    auto* box = new FieldBox(editor);
    setContent(box, content);
    return box;
}

}  // namespace vxm::ui
