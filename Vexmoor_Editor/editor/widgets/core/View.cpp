#include "Vexmoor_Editor/editor/widgets/core/View.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"

#include <QWidget>

namespace vxm::ui {

View View::visibleIf(Condition condition) const
{
    setVisibleIf(widget_, std::move(condition));
    return *this;
}

View View::enabledIf(Condition condition) const
{
    follow(widget_, std::move(condition), [widget = widget_](bool isEnabled) { widget->setEnabled(isEnabled); });
    return *this;
}

View View::help(LiveText text) const
{
    follow(widget_, std::move(text),
           [widget = widget_](const std::string& help) { widget->setToolTip(plainToolTip(help)); });
    return *this;
}

View View::accessibleName(LiveText text) const
{
    follow(widget_, std::move(text), [widget = widget_](const std::string& text) {
        if (const QString name = toQString(text); name != widget->accessibleName())
            widget->setAccessibleName(name);
    });
    return *this;
}

View View::grow() const
{
    QSizePolicy policy = widget_->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(1);
    widget_->setSizePolicy(policy);
    return *this;
}

View View::width(int points) const
{
    widget_->setFixedWidth(points);
    return *this;
}

View View::maximumWidth(int points) const
{
    widget_->setMaximumWidth(points);
    return *this;
}

View View::height(int points) const
{
    widget_->setFixedHeight(points);
    return *this;
}

View View::minimumSize(int width, int height) const
{
    widget_->setMinimumSize(width, height);
    return *this;
}

}  // namespace vxm::ui
