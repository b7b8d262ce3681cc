#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <string>

namespace vxm {

/// The one picker of a long list, which lies over the selected row: pickers for every row would take seconds to make
/// in a campaign at its limits.
class SelectedRowPicker {
public:
    /// Makes the picker of the row named `key` inside `viewport`, unless it is there already; without a key there is
    /// none.
    void follow(const std::optional<std::string>& key, QWidget* viewport, const std::function<ui::View()>& make);
    QWidget* widget() const { return widget_; }
    /// Gives it the focus if it is in sight.
    void focus() const;

private:
    QPointer<QWidget> widget_;
    std::optional<std::string> key_;
};

}  // namespace vxm
