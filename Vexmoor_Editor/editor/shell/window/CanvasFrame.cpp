#include "Vexmoor_Editor/editor/shell/window/CanvasFrame.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

namespace vxm {
namespace {

constexpr int cornerRadius = 6;

/// Lies over the canvas, rounding its corners and drawing its edge.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

private:
    void resizeEvent(QResizeEvent*) override
    {
        // Masked to the edge, so that repainting the canvas does not repaint this.
        setMask(QRegion(rect()) - rect().adjusted(cornerRadius, 1, -cornerRadius, -1) -
                rect().adjusted(1, cornerRadius, -1, -cornerRadius));
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainterPath corners;
        corners.addRect(rect());
        corners.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), cornerRadius - 1, cornerRadius - 1);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(corners, ui::color(ui::Surface::window));
        ui::paintBox(painter, rect(), Qt::transparent, ui::color(ui::Surface::separator), 1, cornerRadius);
    }
};

}  // namespace

std::vector<ZoomCommand> zoomCommands()
{
    using Actions = MapCanvasZoomActions;
    return {{"Zoom In", {Qt::CTRL | Qt::Key_Equal}, &Actions::zoomInAction},
            {"Zoom Out", {Qt::CTRL | Qt::Key_Minus}, &Actions::zoomOutAction},
            {"Actual Size", {Qt::CTRL | Qt::Key_0}, &Actions::actualSizeAction},
            // Some platforms report the shifted zero only as the character that it types.
            {"Zoom to Fit",
             {Qt::CTRL | Qt::SHIFT | Qt::Key_0, Qt::CTRL | Qt::SHIFT | Qt::Key_ParenRight},
             &Actions::zoomToFitAction}};
}

CanvasFrame::CanvasFrame(Workspace& workspace, const PageFactory& makeCanvas, QWidget* parent) : Page(workspace, parent)
{
    workspace.canvas.zoomActions = {};
    QWidget* canvas = makeCanvas ? makeCanvas(workspace, this) : new QWidget(this);
    ui::setContent(this, canvas);
    layout()->setContentsMargins(ui::inset(1));
    setFocusProxy(canvas);
    outline_ = new Outline(this);

    for (const ZoomCommand& command : zoomCommands()) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(command.keys);
        const auto zoom = [this, action = command.action] {
            ui::perform(this, this->workspace().canvas.zoomActions.*action);
        };
        connect(shortcut, &QShortcut::activated, this, zoom);
        connect(shortcut, &QShortcut::activatedAmbiguously, this, zoom);
    }
}

bool CanvasFrame::holds(const QWidget* widget)
{
    while (widget && !dynamic_cast<const CanvasFrame*>(widget))
        widget = widget->parentWidget();
    return widget && widget->isVisible();
}

void CanvasFrame::resizeEvent(QResizeEvent*)
{
    outline_->setGeometry(rect());
}

}  // namespace vxm
