#pragma once

#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

#include <string_view>

class QImage;
class QPainter;
class QRect;
class QRectF;
class QWidget;

/// The strokes that all of the kit's widgets are drawn with.
namespace vxm::ui {

/// A rounded box; the outline lies inside `bounds`. Either colour may be transparent.
void paintBox(QPainter& painter, const QRectF& bounds, const QColor& fill, const QColor& outline = Qt::transparent,
              double outlineWidth = 1, double radius = metrics::radius);
/// A box that shows whether it is the chosen one of several.
void paintSelectableBox(QPainter& painter, const QRectF& bounds, Surface surface, bool isSelected);
void paintFocusRing(QPainter& painter, const QRectF& bounds, double radius = metrics::radius);

/// One line of text, centred vertically and shortened to fit.
void paintText(QPainter& painter, const QRect& bounds, std::string_view text, TextRole role, const QColor& color,
               Qt::Alignment alignment = Qt::AlignLeft, Qt::TextElideMode elision = Qt::ElideRight);
int textWidth(std::string_view text, TextRole role);

/// Fits the image into `bounds` with unsmoothed pixels, all of one size where the room allows.
void paintSprite(QPainter& painter, const QRectF& bounds, const QImage& image);
/// The rounded square behind a sprite; without an image it holds the placeholder symbol, if there is one.
void paintSpriteWell(QPainter& painter, const QRectF& bounds, const QImage& image, std::string_view placeholder,
                     bool isSelected = false);

/// The tone's colour, or the disabled one while the widget is disabled.
QColor colorFor(const QWidget& widget, Tone tone);
/// Whether the widget has the focus and the user is moving it with the keyboard.
bool showsKeyboardFocus(const QWidget& widget);

}  // namespace vxm::ui
