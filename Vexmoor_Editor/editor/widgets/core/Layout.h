#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"
#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

#include <QMargins>
#include <QSize>

#include <functional>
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
/// When `line`, such as a problem line, appears out of sight below the field being edited, the scroll areas around
/// both scroll it into view once the rows have their places, unless that would take the field out of sight.
void scrollIntoViewWhenShown(QWidget* line);
/// A list that fills the room above a footnote, with a line between them, so that a row cut off at the list's edge
/// reads as the list's and not as covered by the note.
View footnoted(View list, View note);
/// Fills the background behind `content`.
View surface(Surface kind, View content);
/// A window's bar of icon buttons and pickers, with a line below; `center` keeps to the middle while there is room.
View toolbar(const std::vector<View>& leading, const std::vector<View>& center, const std::vector<View>& trailing);

/// Content that holds something it cannot scroll, such as a list's placeholder, and so cannot give way below it.
class UnscrolledContent {
public:
    virtual int unscrolledHeight() const = 0;

protected:
    ~UnscrolledContent() = default;
};

/// A header over content, such as a list, that fills the rest. Short of room for both, the content gives way, to
/// nothing, or to its `unscrolledHeight` if it is `UnscrolledContent`, and the header keeps its height, all of its
/// controls whole; shorter than the two, the header and what the content keeps scroll as one.
View headerOverContent(View header, View content);

/// Puts controls that were added to `holder` late at its place in the tab order, instead of at the window's end.
void keepInTabOrder(QWidget* holder);

/// Makes `content` fill `host`, for a widget class that is built from a description.
void setContent(QWidget* host, View content);

/// How far the window manager's frame reaches around a window's content.
struct FrameMargins {
    int above = 0;
    int below = 0;
    /// Left and right together.
    int across = 0;

    QSize size() const { return {across, above + below}; }
};

/// The frame of a shown window; none for a null one, or one that the window manager has not framed yet.
FrameMargins frameMargins(const QWidget* window);
/// The frame that `window` has or will have: a window not shown yet gets the kind of frame that the active window has.
FrameMargins expectedFrameMargins(const QWidget& window);
/// The most that a window's content can take of the main screen's available area, its frame around it.
QSize roomOnScreen(const QWidget& window);

/// Moves a window, its frame included, to the middle of the main screen, keeping its top left corner in sight when
/// it is the larger.
void centreOnScreen(QWidget& window);

/// Shows a window fitted to the main screen, in two steps. Until the window manager has framed it, a window's frame
/// is only expected: the caller sizes and places the window for that frame first. At the window's first exposure,
/// `fit` sizes it again for the room that its real frame leaves; where that changes its size, or leaves its frame
/// beyond the screen's available area, the window is centred again.
void showFitted(QWidget& window, std::function<void()> fit);

}  // namespace vxm::ui
