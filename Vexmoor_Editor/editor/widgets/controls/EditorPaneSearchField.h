#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"

#include <QWidget>

namespace vxm::ui {

/// A rounded search box with a clear button, without margins. It writes each change at once.
View searchBox(const std::string& title, Binding<std::string> text);

/// The search box of a side pane, on a band of window colour.
class EditorPaneSearchField : public QWidget {
public:
    EditorPaneSearchField(const std::string& title, Binding<std::string> text);
};

}  // namespace vxm::ui
