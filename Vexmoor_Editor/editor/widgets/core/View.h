#pragma once

#include "Vexmoor_Editor/editor/widgets/core/Binding.h"

class QWidget;

namespace vxm::ui {

/// A widget pointer with chainable modifiers; it owns nothing and converts to and from `QWidget*`.
class View {
public:
    View(QWidget* widget = nullptr) : widget_(widget) {}

    operator QWidget*() const { return widget_; }
    QWidget* operator->() const { return widget_; }

    View visibleIf(Condition condition) const;
    View enabledIf(Condition condition) const;
    /// Sets the tooltip, as plain text.
    View help(LiveText text) const;
    View accessibleName(LiveText text) const;
    /// Takes the spare room of its row or column.
    View grow() const;
    View width(int points) const;
    /// Lets the widget grow no wider than this, while it may still shrink to its least width.
    View maximumWidth(int points) const;
    View height(int points) const;
    View minimumSize(int width, int height) const;

private:
    QWidget* widget_;
};

}  // namespace vxm::ui
