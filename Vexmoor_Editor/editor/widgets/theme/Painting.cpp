#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include <QPainter>
#include <QPixmapCache>
#include <QWidget>

#include <fmt/format.h>

namespace vxm::ui {
namespace {

/// A grid shows dozens of equal wells, and stroking each anew would take most of the time of painting it.
QPixmap wellPixmap(const QSizeF& size, double deviceScale, bool isSelected)
{
    const QString key = toQString(fmt::format("well {} {} {} {} {}", size.width(), size.height(), deviceScale,
                                              isSelected, static_cast<int>(appearance())));
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(qCeil(size.width() * deviceScale), qCeil(size.height() * deviceScale));
    pixmap.setDevicePixelRatio(deviceScale);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        paintSelectableBox(painter, QRectF({}, size), Surface::well, isSelected);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace

void paintBox(QPainter& painter, const QRectF& bounds, const QColor& fill, const QColor& outline, double outlineWidth,
              double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRoundedRect(bounds, radius, radius);
    }
    if (outline.alpha() > 0) {
        const double half = outlineWidth / 2;
        painter.setPen(QPen(outline, outlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(half, half, -half, -half), radius - half, radius - half);
    }
    painter.restore();
}

void paintSelectableBox(QPainter& painter, const QRectF& bounds, Surface surface, bool isSelected)
{
    if (isSelected)
        paintBox(painter, bounds, color(Surface::accentTint), color(Tone::accent), 2);
    else
        paintBox(painter, bounds, color(surface), color(Surface::separator));
}

void paintFocusRing(QPainter& painter, const QRectF& bounds, double radius)
{
    paintBox(painter, bounds, Qt::transparent, color(Tone::accent), 2, radius);
}

void paintText(QPainter& painter, const QRect& bounds, std::string_view text, TextRole role, const QColor& color,
               Qt::Alignment alignment, Qt::TextElideMode elision)
{
    painter.setFont(font(role));
    painter.setPen(color);
    const QString shown = painter.fontMetrics().elidedText(toQString(text).replace('\n', ' '), elision, bounds.width());
    painter.drawText(bounds, alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, shown);
}

int textWidth(std::string_view text, TextRole role)
{
    return text.empty() ? 0 : qCeil(QFontMetricsF(font(role)).horizontalAdvance(toQString(text))) + 1;
}

void paintSprite(QPainter& painter, const QRectF& bounds, const QImage& image)
{
    if (image.isNull())
        return;
    const double deviceScale = painter.device()->devicePixelRatioF();
    const double fit = std::min(bounds.width() / image.width(), bounds.height() / image.height()) * deviceScale;
    const QSizeF pixels = QSizeF(image.size()) * (fit >= 2 ? std::floor(fit) : fit);
    const QPoint corner = (bounds.center() * deviceScale - QPointF(pixels.width(), pixels.height()) / 2).toPoint();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(QPointF(corner) / deviceScale, pixels / deviceScale), image);
    painter.restore();
}

void paintSpriteWell(QPainter& painter, const QRectF& bounds, const QImage& image, std::string_view placeholder,
                     bool isSelected)
{
    constexpr int spriteInset = 6;
    constexpr int placeholderSide = 22;
    painter.drawPixmap(bounds.topLeft(), wellPixmap(bounds.size(), painter.device()->devicePixelRatioF(), isSelected));
    if (image.isNull()) {
        QRectF symbol(0, 0, placeholderSide, placeholderSide);
        symbol.moveCenter(bounds.center());
        paintSymbol(painter, placeholder, symbol, color(Tone::secondary));
    } else {
        paintSprite(painter, bounds.adjusted(spriteInset, spriteInset, -spriteInset, -spriteInset), image);
    }
}

QColor colorFor(const QWidget& widget, Tone tone)
{
    return color(widget.isEnabled() ? tone : Tone::disabled);
}

bool showsKeyboardFocus(const QWidget& widget)
{
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace vxm::ui
