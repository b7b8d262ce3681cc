#include "Vexmoor_Editor/editor/widgets/controls/Pickers.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/core/Texts.h"
#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"
#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QAbstractListModel>
#include <QBoxLayout>
#include <QComboBox>
#include <QListView>
#include <QPainter>
#include <QSlider>
#include <QWheelEvent>

#include <algorithm>
#include <numeric>

namespace vxm::ui {
namespace {

/// Draws the list of a picker as the items of a menu.
class PickerDelegate : public QAbstractItemDelegate {
public:
    explicit PickerDelegate(QComboBox* picker) : QAbstractItemDelegate(picker), picker_(picker) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionMenuItem item = menuItem(option, index);
        item.rect.adjust(3, 1, -3, -1);
        painter->fillRect(option.rect, color(Surface::popup));
        picker_->style()->drawControl(QStyle::CE_MenuItem, &item, painter);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStyleOptionMenuItem item = menuItem(option, index);
        const QSize text(option.fontMetrics.horizontalAdvance(item.text), 0);
        return picker_->style()->sizeFromContents(QStyle::CT_MenuItem, &item, text) + QSize(0, 2);
    }

private:
    QStyleOptionMenuItem menuItem(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionMenuItem item;
        item.rect = option.rect;
        item.state = option.state;
        item.font = option.font;
        item.text = plainTitle(fromQString(index.data().toString()));
        item.icon = picker_->itemIcon(index.row());
        item.maxIconWidth = item.icon.isNull() ? 0 : metrics::symbolSize;
        item.menuHasCheckableItems = true;
        item.checked = index.row() == picker_->currentIndex();
        return item;
    }

    QComboBox* picker_;
};

/// The items of a picker, replaced whole, so that thousands of choices cost one reset and not a row each.
class PickerItems : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(items_->size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount({}))
            return {};
        const Options::Item& item = (*items_)[static_cast<std::size_t>(index.row())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: return toQString(item.title);
        case Qt::DecorationRole:
            return item.symbol.empty() ? QVariant() : QVariant(icons_[static_cast<std::size_t>(index.row())]);
        default: return {};
        }
    }

    const std::vector<Options::Item>& items() const { return *items_; }

    /// Holds the items as they are, which may be shared with other pickers.
    void replace(Options::Items items)
    {
        beginResetModel();
        items_ = std::move(items);
        icons_.clear();
        icons_.reserve(items_->size());
        for (const Options::Item& item : *items_)
            icons_.push_back(symbolIcon(item.symbol));
        endResetModel();
    }

private:
    Options::Items items_ = std::make_shared<const std::vector<Options::Item>>();
    std::vector<QIcon> icons_;
};

/// A drop-down list as wide as its current title.
class Picker : public QComboBox {
public:
    Picker(Options options, LiveText placeholder) : options_(std::move(options)), placeholder_(std::move(placeholder))
    {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setMaxVisibleItems(16);
        setModel(items_);
        setItemDelegate(new PickerDelegate(this));
        // Every row is one line, so the list need not measure each of thousands.
        if (auto* list = qobject_cast<QListView*>(view()))
            list->setUniformItemSizes(true);
        connect(this, &QComboBox::activated, this, [this](int index) {
            if (index != shown_.current)
                perform(this, [choose = shown_.choose, index] { choose(index); });
        });
        onRefresh(this, [this] { refresh(); });
    }

    QSize sizeHint() const override
    {
        return {std::clamp(textWidth(title_, TextRole::body) + textInset + arrowWidth, 112, 280),
                metrics::controlHeight};
    }

    QSize minimumSizeHint() const override { return {72, metrics::controlHeight}; }

    void showPopup() override
    {
        view()->setMinimumWidth(std::min(popupWidth(), 480));
        QComboBox::showPopup();
    }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBox(painter, rect(), color(isEnabled() ? Surface::control : Surface::hover),
                 color(isEnabled() ? Surface::outline : Surface::separator));
        if (underMouse() && isEnabled())
            paintBox(painter, rect(), color(Surface::hover));
        if (showsKeyboardFocus(*this))
            paintFocusRing(painter, rect());
        paintText(painter, rect().adjusted(textInset, 0, -arrowWidth, 0), title_, TextRole::body,
                  colorFor(*this, shown_.current < 0 ? Tone::secondary : Tone::primary));
        paintSymbol(painter, "chevron.up.chevron.down", QRect(width() - 20, 0, 14, height()),
                    colorFor(*this, Tone::secondary));
    }

private:
    static constexpr int textInset = 9;
    static constexpr int arrowWidth = 26;

    /// The row of the widest title, measured alone: asking the view would pass every row through the style, and even
    /// measuring every title takes a noticeable moment for thousands of choices. The widest is among the longest.
    int popupWidth() const
    {
        constexpr std::size_t measured = 32;
        const std::vector<Options::Item>& items = items_->items();
        std::vector<std::size_t> rows(items.size());
        std::iota(rows.begin(), rows.end(), std::size_t{0});
        const auto longer = [&items](std::size_t a, std::size_t b) {
            return items[a].title.size() > items[b].title.size();
        };
        if (rows.size() > measured) {
            std::nth_element(rows.begin(), rows.begin() + measured, rows.end(), longer);
            rows.resize(measured);
        }
        const QFontMetrics metrics(view()->font());
        int widest = -1;
        std::size_t widestRow = 0;
        for (const std::size_t row : rows) {
            if (const int width = metrics.horizontalAdvance(plainTitle(items[row].title)); width > widest) {
                widest = width;
                widestRow = row;
            }
        }
        return widest < 0 ? 0 : view()->sizeHintForIndex(items_->index(static_cast<int>(widestRow))).width();
    }

    void refresh()
    {
        Options::Snapshot current = options_.read();
        // Shared choices are compared by identity alone.
        if (current.items != shown_.items && *current.items != items_->items())
            items_->replace(current.items);
        shown_ = std::move(current);
        setCurrentIndex(shown_.current);
        const std::string title =
            shown_.current < 0 ? placeholder_() : (*shown_.items)[static_cast<std::size_t>(shown_.current)].title;
        if (std::exchange(title_, title) != title) {
            updateGeometry();
            update();
        }
    }

    PickerItems* items_ = new PickerItems(this);
    Options options_;
    LiveText placeholder_;
    Options::Snapshot shown_;
    std::string title_;
};

/// One choice of a segmented control.
class Segment : public QAbstractButton {
public:
    Segment(Options::Item item, SegmentStyle style) : item_(std::move(item)), style_(style)
    {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_Hover);
        setText(plainTitle(item_.title));
        setAccessibleName(toQString(item_.title));
        setToolTip(plainToolTip(item_.help.empty() && showsSymbol() ? item_.title : item_.help));
        setSizePolicy(style == SegmentStyle::symbols ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        return {style_ == SegmentStyle::symbols ? 52 : textWidth(item_.title, TextRole::subheadline) + 20, 28};
    }

    QSize minimumSizeHint() const override { return sizeHint() - QSize(showsSymbol() ? 0 : 10, 0); }

protected:
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect bounds = rect().adjusted(2, 2, -2, -2);
        if (isChecked())
            paintBox(painter, bounds, color(Surface::control), color(Surface::separator), 1, 5);
        if (isDown() || (underMouse() && isEnabled() && !isChecked()))
            paintBox(painter, bounds, color(Surface::hover), Qt::transparent, 1, 5);
        if (showsKeyboardFocus(*this))
            paintFocusRing(painter, bounds, 5);
        if (showsSymbol()) {
            paintSymbol(painter, item_.symbol, rect().adjusted(0, 6, 0, -6),
                        colorFor(*this, isChecked() ? Tone::accent : Tone::secondary));
        } else {
            paintText(painter, bounds, item_.title, TextRole::subheadline,
                      colorFor(*this, isChecked() ? Tone::primary : Tone::secondary), Qt::AlignHCenter);
        }
    }

private:
    bool showsSymbol() const { return style_ == SegmentStyle::symbols && !item_.symbol.empty(); }

    Options::Item item_;
    SegmentStyle style_;
};

/// Segments side by side in a shared track.
class SegmentedControl : public QWidget {
public:
    SegmentedControl(Options options, SegmentStyle style)
        : options_(std::move(options)), style_(style), layout_(new QHBoxLayout(this))
    {
        layout_->setContentsMargins({});
        layout_->setSpacing(0);
        setSizePolicy(style == SegmentStyle::symbols ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
        onRefresh(this, [this] { refresh(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBox(painter, rect(), color(Surface::well), Qt::transparent, 1, 7);
    }

private:
    void refresh()
    {
        const Options::Items before = std::exchange(shown_, options_.read()).items;
        if (before != shown_.items && *before != *shown_.items)
            makeSegments();
        for (int index = 0; Segment * segment : segments_)
            segment->setChecked(index++ == shown_.current);
    }

    void makeSegments()
    {
        for (Segment* segment : std::exchange(segments_, {})) {
            segment->hide();
            segment->deleteLater();
        }
        for (int index = 0; const Options::Item& item : *shown_.items) {
            auto* segment = segments_.emplace_back(new Segment(item, style_));
            layout_->addWidget(segment, 1);
            connect(segment, &QAbstractButton::clicked, this, [this, index] {
                if (index != shown_.current)
                    perform(this, [choose = shown_.choose, index] { choose(index); });
            });
            ++index;
        }
        keepInTabOrder(this);
    }

    Options options_;
    SegmentStyle style_;
    QHBoxLayout* layout_;
    Options::Snapshot shown_;
    std::vector<Segment*> segments_;
};

/// An on and off switch.
class Switch : public QAbstractButton {
public:
    explicit Switch(const Binding<bool>& isOn)
    {
        setCheckable(true);
        setFocusPolicy(Qt::TabFocus);
        setFixedSize(34, 20);
        connect(this, &QAbstractButton::clicked, this,
                [this, isOn] { perform(this, [isOn] { isOn.set(!isOn.get()); }); });
        onRefresh(this, [this, isOn] { setChecked(isOn.get()); });
    }

protected:
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setOpacity(isEnabled() ? 1 : 0.4);
        const double radius = height() / 2.0;
        const QColor outline = showsKeyboardFocus(*this) ? color(Tone::primary) : QColor(Qt::transparent);
        paintBox(painter, rect(), isChecked() ? color(Tone::accent) : color(Surface::outline), outline, 1, radius);
        const QRect knob(isChecked() ? width() - height() : 0, 0, height(), height());
        paintBox(painter, knob.adjusted(2, 2, -2, -2), Qt::white, Qt::transparent, 1, radius - 2);
    }
};

/// A slider over steps of a range, whose position 0 is the step nearest to the value 0.
class Slider : public QSlider {
public:
    Slider(Binding<double> value, SliderRange range, Commit commit, std::function<void(double)> shown)
        : QSlider(Qt::Horizontal),
          value_(std::move(value)),
          range_(range),
          shown_(std::move(shown)),
          steps_(std::max(1, qRound((range.maximum - range.minimum) / range.step))),
          first_(range.minimum < 0 ? qRound(range.minimum / range.step) : 0)
    {
        setRange(first_, first_ + steps_);
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(20);
        connect(this, &QSlider::valueChanged, this, [this, commit](int position) {
            if (shown_)
                shown_(valueAt(position));
            if (commit == Commit::continuously || !isHeld_)
                write();
        });
        onRefresh(this, [this] { refresh(); });
    }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

    void mousePressEvent(QMouseEvent* event) override
    {
        isHeld_ = true;
        QSlider::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSlider::mouseReleaseEvent(event);
        isHeld_ = false;
        write();
    }

private:
    double valueAt(int position) const
    {
        return range_.minimum + (range_.maximum - range_.minimum) * (position - first_) / steps_;
    }

    void write()
    {
        if (std::exchange(storedPosition_, value()) != value())
            perform(this, [binding = value_, chosen = valueAt(value())] { binding.set(chosen); });
    }

    void refresh()
    {
        if (isHeld_)
            return;
        const double stored = value_.get();
        const double share = (stored - range_.minimum) / (range_.maximum - range_.minimum);
        storedPosition_ = first_ + (share > 0 ? qRound(std::min(share, 1.0) * steps_) : 0);
        const QSignalBlocker blocker(this);
        setValue(storedPosition_);
        if (shown_)
            shown_(stored);
    }

    Binding<double> value_;
    SliderRange range_;
    std::function<void(double)> shown_;
    int steps_;
    int first_;
    int storedPosition_ = 0;
    bool isHeld_ = false;
};

}  // namespace

View picker(Options options, LiveText placeholder)
{
    return new Picker(std::move(options), std::move(placeholder));
}

View segmentedControl(const std::string& title, Options options, SegmentStyle style)
{
    return View(new SegmentedControl(std::move(options), style)).accessibleName(title);
}

View toggleSwitch(const Binding<bool>& isOn)
{
    return new Switch(isOn);
}

View slider(Binding<double> value, SliderRange range, Commit commit, std::function<void(double)> shown)
{
    return new Slider(std::move(value), range, commit, std::move(shown));
}

}  // namespace vxm::ui
