#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"
#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"
#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <QVariantAnimation>

#include <algorithm>
#include <utility>

namespace vxm::ui {
namespace {

/// Text in a role and a tone.
class TonedLabel : public QLabel {
public:
    TonedLabel(LiveText text, TextRole role, Live<Tone> tone) : role_(role)
    {
        setTextFormat(Qt::PlainText);
        setFont(ui::font(role));
        follow(this, std::move(text), [this](const std::string& value) { setText(toQString(value)); });
        follow(this, std::move(tone), [this](Tone value) {
            if (std::exchange(tone_, value) != value)
                update();
        });
    }

protected:
    TextRole role() const { return role_; }
    QColor ink() const { return colorFor(*this, tone_); }
    int naturalWidth() const { return textWidth(fromQString(text()), role_); }

private:
    TextRole role_;
    Tone tone_ = Tone::primary;
};

/// One line that gives way to an ellipsis, and then shows itself in full as a tooltip.
class LineLabel : public TonedLabel {
public:
    using TonedLabel::TonedLabel;

    QSize sizeHint() const override { return {naturalWidth(), fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return sizeHint().boundedTo({24, QWIDGETSIZE_MAX}); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintText(painter, rect(), fromQString(text()), role(), ink(), alignment() & Qt::AlignHorizontal_Mask);
    }

    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !toolTip().isEmpty() || naturalWidth() <= width())
            return TonedLabel::event(event);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTip(fromQString(text())), this);
        return true;
    }
};

/// Text that wraps, within a word if it has to, as for a long path.
class WrappingLabel : public TonedLabel {
public:
    WrappingLabel(LiveText text, TextRole role, Live<Tone> tone) : TonedLabel(std::move(text), role, std::move(tone))
    {
        setWordWrap(true);
    }

    int heightForWidth(int width) const override
    {
        QTextLayout layout;
        return layOut(layout, width);
    }

    QSize sizeHint() const override
    {
        const int width = std::min(naturalWidth(), comfortableWidth);
        return {width, heightForWidth(width)};
    }

    QSize minimumSizeHint() const override { return {std::min(naturalWidth(), 60), fontMetrics().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QTextLayout layout;
        const int textHeight = layOut(layout, width());
        QPainter painter(this);
        painter.setPen(ink());
        layout.draw(&painter, QPointF(0, std::max(0, (height() - textHeight) / 2)));
    }

private:
    static constexpr int comfortableWidth = 360;
    static constexpr int leading = 2;

    /// Gives the height.
    int layOut(QTextLayout& layout, int width) const
    {
        QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setFont(font());
        layout.setText(text().replace('\n', QChar::LineSeparator));
        int top = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top));
            top += fontMetrics().height() + leading;
        }
        layout.endLayout();
        return top - leading;
    }
};

/// A widget that paints a value, again whenever that changes.
template <class Value>
class Picture : public QWidget {
public:
    using Paint = std::function<void(QPainter&, const QWidget&, const Value&)>;

    Picture(Live<Value> value, Paint paint) : paint_(std::move(paint))
    {
        follow(this, std::move(value), [this](const Value& current) {
            if (!(std::exchange(value_, current) == current))
                update();
        });
    }

    const Value& value() const { return value_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint_(painter, *this, value_);
    }

private:
    Value value_{};
    Paint paint_;
};

/// An outlined image fitted into its bounds, which gives up width, and height with it, when its row has less room.
class FittedImage : public QWidget {
public:
    FittedImage(Live<QImage> image, QSize bounds) : bounds_(bounds)
    {
        QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        follow(this, std::move(image), [this](const QImage& current) {
            if (std::exchange(image_, current) == current)
                return;
            if (image_.size() != shownSize_) {
                shownSize_ = image_.size();
                updateGeometry();
            }
            update();
        });
    }

    QSize sizeHint() const override { return fitted(bounds_); }
    QSize minimumSizeHint() const override
    {
        const int width = std::min(sizeHint().width(), leastWidth);
        return {width, heightForWidth(width)};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        return fitted({std::min(width, bounds_.width()), bounds_.height()}).height();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (image_.isNull())
            return;
        QPainter painter(this);
        const QRect target({0, 0}, fitted(size()));
        painter.drawImage(target, image_);
        paintBox(painter, target, Qt::transparent, color(Surface::outline), 1, 1);
    }

private:
    static constexpr int leastWidth = 48;

    QSize fitted(QSize room) const
    {
        if (image_.isNull() || room.isEmpty())
            return {0, 0};
        return image_.size().scaled(room.boundedTo(bounds_), Qt::KeepAspectRatio).expandedTo({1, 1});
    }

    QSize bounds_;
    QImage image_;
    QSize shownSize_;
};

/// A turning arc, which turns only while it is in sight.
class ActivityIndicator : public QWidget {
public:
    ActivityIndicator()
    {
        setFixedSize(metrics::symbolSize, metrics::symbolSize);
        angle_.setStartValue(360);
        angle_.setEndValue(0);
        angle_.setDuration(900);
        angle_.setLoopCount(-1);
        connect(&angle_, &QVariantAnimation::valueChanged, this, [this] { update(); });
    }

protected:
    void showEvent(QShowEvent*) override { angle_.start(); }
    void hideEvent(QHideEvent*) override { angle_.stop(); }

    void paintEvent(QPaintEvent*) override
    {
        constexpr int stepsPerDegree = 16;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color(Tone::secondary), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(rect().adjusted(2, 2, -2, -2), angle_.currentValue().toInt() * stepsPerDegree,
                        270 * stepsPerDegree);
    }

private:
    QVariantAnimation angle_;
};

int symbolSizeFor(TextRole role)
{
    return font(role).pixelSize() + 1;
}

View centeredParagraph(LiveText text, TextRole role, Tone tone)
{
    auto* label = new WrappingLabel(std::move(text), role, tone);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

}  // namespace

View label(LiveText text, TextRole role, Live<Tone> tone)
{
    return new LineLabel(std::move(text), role, std::move(tone));
}

View paragraph(LiveText text, TextRole role, Live<Tone> tone)
{
    return new WrappingLabel(std::move(text), role, std::move(tone));
}

View symbolView(LiveText symbol, Live<Tone> tone, int size)
{
    using Look = std::pair<std::string, Tone>;
    const auto paint = [](QPainter& painter, const QWidget& widget, const Look& look) {
        paintSymbol(painter, look.first, widget.rect(), colorFor(widget, look.second));
    };
    const bool isConstant = symbol.isConstant() && tone.isConstant();
    const auto look = [symbol = std::move(symbol), tone = std::move(tone)] { return Look(symbol(), tone()); };
    return View(new Picture<Look>(isConstant ? Live<Look>(look()) : Live<Look>(look), paint)).width(size).height(size);
}

View symbolLabel(LiveText symbol, LiveText text, TextRole role, Live<Tone> tone)
{
    return row(
        {symbolView(std::move(symbol), tone, symbolSizeFor(role)), label(std::move(text), role, std::move(tone))},
        {.spacing = 6});
}

View notice(LiveText symbol, LiveText text, Live<Tone> tone, TextRole role)
{
    const View icon = symbolView(std::move(symbol), tone, symbolSizeFor(role));
    const View firstLine = icon.height(QFontMetrics(font(role)).height());
    return row({firstLine, paragraph(std::move(text), role, std::move(tone)).grow()},
               {.spacing = 7, .alignsToStart = true});
}

View sectionHeader(LiveText title, LiveText detail, const std::vector<View>& controls)
{
    std::vector<View> items{label(std::move(title), TextRole::headline), spacer(),
                            label(std::move(detail), TextRole::caption, Tone::secondary)};
    items.insert(items.end(), controls.begin(), controls.end());
    return row(items, {.spacing = 6});
}

View spriteWell(Live<QImage> image, int side, std::string placeholder)
{
    const auto paint = [placeholder = std::move(placeholder)](QPainter& painter, const QWidget& widget,
                                                              const QImage& sprite) {
        paintSpriteWell(painter, widget.rect(), sprite, placeholder);
    };
    return View(new Picture<QImage>(std::move(image), paint)).width(side).height(side);
}

View imageView(Live<QImage> image, QSize bounds)
{
    return new FittedImage(std::move(image), bounds);
}

View activityIndicator()
{
    return new ActivityIndicator;
}

EmptyState noSearchResults(const std::string& searchText)
{
    return {"No Results for “" + searchText + "”", "magnifyingglass", "Check the spelling or try a new search."};
}

View emptyState(Live<EmptyState> state)
{
    // Asked once for each refresh, before the parts that show it.
    const auto shown = std::make_shared<EmptyState>();
    const View symbol = symbolView([shown] { return shown->symbol; }, Tone::disabled, 32);
    const View title = centeredParagraph([shown] { return shown->title; }, TextRole::headline, Tone::secondary);
    const View description =
        centeredParagraph([shown] { return shown->description; }, TextRole::subheadline, Tone::secondary)
            .visibleIf([shown] { return !shown->description.empty(); });
    const View view = column({spacer(), centered(symbol), column({title, description}, {.spacing = 4}), spacer()},
                             {.spacing = 10, .margins = inset(metrics::margin, metrics::spacing)});
    onRefresh(view, [shown, state = std::move(state)] { *shown = state(); });
    return view.grow();
}

}  // namespace vxm::ui
