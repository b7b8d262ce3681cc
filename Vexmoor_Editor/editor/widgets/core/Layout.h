#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"
#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

#include <QMargins>

#include <vector>

namespace vxm::ui {

struct StackStyle {
    int spacing = metrics::spacing;
    QMargins margins{};
    /// Keeps the children at the top of a row, or at the left of a column, at their own size.
    bool alignsToStart = false;
};

constexpr QMargins inset(int all)
{
    return {all, all, all, all};
}

constexpr QMargins inset(int horizontal, int vertical)
{
    return {horizontal, vertical, horizontal, vertical};
}

View row(const std::vector<View>& children, StackStyle style = {});
View column(const std::vector<View>& children, StackStyle style = {});
/// Equal columns, filled row by row.
View grid(int columns, const std::vector<View>& children, StackStyle style = {});
/// Flexible space in a row or column.
inline View spacer()
{
    return {};
}
View centered(View content);
View divider();
View verticalDivider();
/// Scrolls `content` vertically.
View scrolling(View content);
/// Fills the background behind `content`.
View surface(Surface kind, View content);
/// A window's bar of icon buttons and pickers, with a line below; `center` keeps to the middle while there is room.
View toolbar(const std::vector<View>& leading, const std::vector<View>& center, const std::vector<View>& trailing);

/// A header over content, such as a list, that fills the rest. Short of room for both, the content gives way, to
/// nothing, and the header keeps its height, all of its controls whole; shorter than the header, the two scroll.
View headerOverContent(View header, View content);

/// Puts controls that were added to `holder` late at its place in the tab order, instead of at the window's end.
void keepInTabOrder(QWidget* holder);

/// Makes `content` fill `host`, for a widget class that is built from a description.
void setContent(QWidget* host, View content);

/// Moves a window to the middle of the main screen, keeping its top left corner in sight when it is the larger.
void centreOnScreen(QWidget& window);

}  // namespace vxm::ui
