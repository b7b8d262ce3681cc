#include "Vexmoor_Editor/editor/settings/SelectedRowPicker.h"

#include <QWidget>

namespace vxm {

void SelectedRowPicker::follow(const std::optional<std::string>& key, QWidget* viewport,
                               const std::function<ui::View()>& make)
{
    if (widget_ && key == key_)
        return;
    if (widget_) {
        // The picker may be running the action that led here.
        widget_->hide();
        widget_->deleteLater();
    }
    widget_ = nullptr;
    key_ = key;
    if (!key)
        return;
    widget_ = make();
    widget_->setParent(viewport);
    widget_->hide();
}

void SelectedRowPicker::focus() const
{
    if (widget_ && widget_->isVisible())
        widget_->setFocus(Qt::OtherFocusReason);
}

}  // namespace vxm
