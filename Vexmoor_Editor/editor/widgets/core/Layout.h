#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"
#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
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
/// Scrolls the scroll areas around `widget` as little as brings it into sight whole, with a spacing around it; with
/// `part`, in the widget's coordinates, that part of it.
void scrollIntoView(QWidget* widget, std::optional<QRect> part = std::nullopt);
/// Carries out at once the layout that waits for the next round of events in the widgets around `widget`, such as
/// a new height of a list laid out whole, so that where the widget lies is known.
void layOutAround(QWidget* widget);
/// When `line`, such as a problem line, appears out of sight, the scroll areas around it scroll it into view once the
/// rows have their places, even where that takes the field being edited out of sight: a problem must be read.
void scrollIntoViewWhenShown(QWidget* line);
/// A list that fills the room above a footnote, with a line between them, so that a row cut off at the list's edge
/// reads as the list's and not as covered by the note.
View footnoted(View list, View note);
/// Fills the background behind `content`.
View surface(Surface kind, View content);
/// A window's bar of icon buttons and pickers, with a line below; `center` keeps to the middle while there is room.
View toolbar(const std::vector<View>& leading, const std::vector<View>& center, const std::vector<View>& trailing);

/// Content that cannot give way below some height and still show all it holds: the height of a list's placeholder,
/// which cannot scroll, or of its tallest item, below which scrolling would bring no item into sight.
class UnscrolledContent {
public:
    virtual int unscrolledHeight() const = 0;
    /// The height at which content that can be laid out whole, such as a virtual list, shows all it holds at this
    /// width without scrolling by itself; none for content that cannot, or not now.
    virtual std::optional<int> wholeHeight(int) const { return std::nullopt; }

protected:
    ~UnscrolledContent() = default;
};

/// A header over content, such as a list, that fills the rest. Short of room for both, the content gives way, to
/// nothing, or to its `unscrolledHeight` if it is `UnscrolledContent`, or to its own least size if it scrolls by
/// itself, and the header keeps its height, all of its controls whole; shorter than the two, the header and what the
/// content keeps scroll as one. Content that can be laid out whole then is, so that one scroll area, under one
/// wheel, brings the header and every part of the content into sight.
View headerOverContent(View header, View content);

/// A click on a bare part of `holder`, where no control takes the press, gives `holder` the focus, and so ends the
/// typing in a field. A click on a control that takes the focus by Tab alone, such as a button, a segment or a card,
/// leaves the focus where it is, as a click on the menu bar does: the canvas keeps its keys while a tool is chosen.
void takeFocusOnBareClicks(QWidget* holder);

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
    /// Left alone, from the frame's left edge to the content's.
    int left = 0;

    QSize size() const { return {across, above + below}; }
    bool isNone() const { return above == 0 && below == 0 && across == 0; }
    bool operator==(const FrameMargins&) const = default;
};

/// The frame of a shown window; none for a null one, or one that the window manager has not framed yet.
FrameMargins frameMargins(const QWidget* window);
/// The frame that `window` has or will have: a window not shown yet, or shown and not framed yet, gets the kind of
/// frame that the active window, or else another framed window, has.
FrameMargins expectedFrameMargins(const QWidget& window);
/// The most that a window's content can take of the main screen's available area, its frame around it.
QSize roomOnScreen(const QWidget& window);

/// Shows a window centred on the main screen, its frame included, and fitted to it; a window larger than the screen
/// keeps its top left corner in sight. The caller sizes the window for the frame it is expected to have first; until
/// the window manager has framed it, the window is placed for that frame. At the window's first exposure, `fit`
/// sizes it again, when given, for the room that its real frame leaves, and the window is placed again by its content
/// for that frame, once more after each answer of the window manager that leaves the frame elsewhere.
void showFitted(QWidget& window, std::function<void()> fit);
/// Whether `showFitted` still waits for the window manager to frame the window or to put it where it was placed.
bool isBeingFitted(const QWidget& window);

}  // namespace vxm::ui
