#include "Vexmoor_Editor/editor/widgets/frames/Form.h"

#include "Platform/base/Fatal.h"
#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"
#include "Vexmoor_Editor/editor/widgets/controls/TextField.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/theme/Painting.h"

#include <QAbstractSlider>
#include <QBoxLayout>
#include <QPainter>
#include <QStyle>

namespace vxm::ui {
namespace {

constexpr int rowInset = 12;
constexpr int numberWidth = 112;
/// Room for six digits and a point, which a number's field keeps when its row is short of room.
constexpr int leastNumberWidth = 64;
constexpr int unitWidth = 56;
constexpr int sectionSpacing = 18;
constexpr int widestContent = 680;

QBoxLayout* layoutOf(QWidget* stack)
{
    return static_cast<QBoxLayout*>(stack->layout());
}

/// The rounded box around a section's rows, with a line between each two that show.
class RowGroup : public QWidget {
public:
    RowGroup()
    {
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins({});
        rows->setSpacing(1);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintBox(painter, rect(), color(Surface::content), color(Surface::separator), 1, 8);
        for (const QWidget* row : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (row->isVisible() && row->y() > 0)
                painter.fillRect(rowInset, row->y() - 1, width() - 2 * rowInset, 1, color(Surface::separator));
        }
    }
};

/// Holds the sections; in a wide page it keeps them to a readable width, in the middle.
class FormContent : public QWidget {
public:
    FormContent()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(inset(metrics::margin));
        layout->setSpacing(0);
        layout->addWidget(sections_);
        layout->addStretch(1);
    }

    QBoxLayout* sections() const { return layoutOf(sections_); }

    /// Without the side margins that centre the sections in a wide page, which a narrower one gives up.
    QSize minimumSizeHint() const override
    {
        const QMargins margins = layout()->contentsMargins();
        return QWidget::minimumSizeHint() - QSize(margins.left() + margins.right() - 2 * metrics::margin, 0);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int side = std::max(metrics::margin, (width() - widestContent) / 2);
        // A sheet asks for its width because it needs it.
        if (!window()->isModal())
            layout()->setContentsMargins(side, metrics::margin, side, metrics::margin);
    }

private:
    QWidget* sections_ = column({}, {.spacing = sectionSpacing});
};

TextField& fieldOf(QWidget* control)
{
    auto* field = dynamic_cast<TextField*>(control);
    require(field != nullptr, "This modifier is for text, integer and number rows");
    return *field;
}

View caption(const LiveText& text, const QMargins& margins)
{
    const View words = paragraph(text, TextRole::caption, Tone::secondary);
    return row({words}, {.margins = margins}).visibleIf([text] { return !text().empty(); });
}

}  // namespace

FormRow FormRow::visibleIf(Condition condition) const
{
    View(row_).visibleIf(std::move(condition));
    return *this;
}

FormRow FormRow::enabledIf(Condition condition) const
{
    View(row_).enabledIf(std::move(condition));
    return *this;
}

FormRow FormRow::help(LiveText text) const
{
    View(row_).help(std::move(text));
    return *this;
}

FormRow FormRow::note(const LiveText& text) const
{
    row_->layout()->addWidget(caption(text, {0, 0, 0, 3}));
    return *this;
}

FormRow FormRow::unit(const std::string& text) const
{
    const View unit = label(text, TextRole::subheadline, Tone::secondary);
    form_->alignUnit(unit, textWidth(text, TextRole::subheadline));
    return accessory(unit);
}

FormRow FormRow::accessory(View view) const
{
    line_->addWidget(view);
    return *this;
}

FormRow FormRow::placeholder(const std::string& text) const
{
    fieldOf(control_).setPlaceholderText(toQString(text));
    return *this;
}

FormRow FormRow::keyedBy(LiveText key) const
{
    fieldOf(control_).setKey(std::move(key));
    return *this;
}

FormRow FormRow::keepsRefusedText() const
{
    fieldOf(control_).keepRefusedText();
    return *this;
}

FormRow FormRow::numeric() const
{
    fieldOf(control_).setAlignment(Qt::AlignRight);
    control_->setMinimumWidth(leastNumberWidth);
    control_->setMaximumWidth(numberWidth);
    // On a narrow page the field gives up width before its title is cut.
    if (QWidget* title = line_->itemAt(0)->widget()) {
        QSizePolicy policy = title->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::Minimum);
        title->setSizePolicy(policy);
    }
    return *this;
}

FormSection FormSection::visibleIf(Condition condition) const
{
    View(section_).visibleIf(std::move(condition));
    return *this;
}

FormSection FormSection::enabledIf(Condition condition) const
{
    View(section_).enabledIf(std::move(condition));
    return *this;
}

FormSection FormSection::accessory(View view) const
{
    header_->addWidget(view);
    return *this;
}

FormSection FormSection::footer(const LiveText& text) const
{
    section_->layout()->addWidget(caption(text, inset(rowInset, 0)));
    return *this;
}

Form::Form(Commit commit) : commit_(commit), unitWidth_(unitWidth)
{
    auto* content = new FormContent;
    sections_ = content->sections();
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(content);
    // A click beside the fields ends the typing in one.
    takeFocusOnBareClicks(content);
}

FormSection Form::section(LiveText title)
{
    const View header = row({label(title, TextRole::headline), spacer()}, {.margins = {2, 0, 2, 0}});
    // A section that starts hidden is measured, as its sheet opens, before its header is first asked about.
    if (title.isConstant() && title().empty())
        header->hide();
    auto* group = new RowGroup;
    const View section =
        column({header.visibleIf([title = std::move(title)] { return !title().empty(); }), group}, {.spacing = 7});
    sections_->addWidget(section);
    rows_ = layoutOf(group);
    return {section, layoutOf(header)};
}

FormRow Form::addRow(const std::vector<View>& line, QWidget* control)
{
    if (!rows_)
        section();
    const View first = row(line);
    // An empty strut rather than a minimum size, which would let the layout squeeze a taller row.
    layoutOf(first)->addStrut(metrics::controlHeight - 2);
    const View whole = column({first}, {.spacing = 4, .margins = inset(rowInset, 6)});
    rows_->addWidget(whole);
    return {*this, whole, layoutOf(first), control};
}

void Form::alignUnit(QWidget* unit, int width)
{
    std::erase(units_, nullptr);
    units_.emplace_back(unit);
    if (width > unitWidth_) {
        unitWidth_ = width;
        for (QWidget* other : units_)
            other->setFixedWidth(unitWidth_);
    } else {
        unit->setFixedWidth(unitWidth_);
    }
}

FormRow Form::labelled(LiveText title, View control)
{
    const View named = control.accessibleName(title);
    return addRow({label(std::move(title)), spacer(), named}, control);
}

FormRow Form::custom(View content)
{
    const View padded = column({content}, {.margins = inset(0, 4)});
    return addRow({padded}, content);
}

FormRow Form::addField(LiveText title, QWidget* field, bool isNumeric)
{
    field->setMaximumWidth(280);
    const View named = View(field).accessibleName(title);
    const FormRow added = addRow({label(std::move(title)), spacer(), named.grow()}, field);
    return isNumeric ? added.numeric() : added;
}

FormRow Form::text(LiveText title, Binding<std::string> value)
{
    return addField(std::move(title), new TextField(std::move(value), commit_), false);
}

FormRow Form::integer(LiveText title, Binding<std::int64_t> value)
{
    return addField(std::move(title), integerField(std::move(value), commit_), true);
}

FormRow Form::number(LiveText title, Binding<double> value, std::optional<int> maximumFractionDigits)
{
    return addField(std::move(title), numberField(std::move(value), commit_, maximumFractionDigits), true);
}

FormRow Form::slider(LiveText title, Binding<double> value, SliderRange range,
                     std::function<std::string(double)> valueText)
{
    const auto knob = std::make_shared<double>();
    const View readout = label([knob, valueText = std::move(valueText)] { return valueText ? valueText(*knob) : ""; },
                               TextRole::body, Tone::secondary);
    const View control = ui::slider(value, range, commit_, [=](double shown) {
        *knob = shown;
        refresh(readout);
    });
    const View named = control.accessibleName(title);
    const FormRow added = addRow({label(std::move(title)), spacer(), readout}, named);
    QWidget* whole = readout->parentWidget()->parentWidget();
    whole->layout()->addWidget(control);
    // The readout is refreshed before the slider, and must not be asked about a value that was never stored.
    onRefresh(whole, [control, knob, value = std::move(value)] {
        if (!static_cast<QAbstractSlider*>(static_cast<QWidget*>(control))->isSliderDown())
            *knob = value.get();
    });
    return added;
}

FormRow Form::toggle(LiveText title, const Binding<bool>& isOn)
{
    return labelled(std::move(title), toggleSwitch(isOn));
}

FormRow Form::picker(LiveText title, Options options, LiveText placeholder)
{
    return labelled(std::move(title), ui::picker(std::move(options), std::move(placeholder)));
}

FormRow Form::value(LiveText title, LiveText text)
{
    return labelled(std::move(title), label(std::move(text), TextRole::body, Tone::secondary));
}

FormRow Form::button(LiveText title, Callback action, ButtonRole role)
{
    const View control = ui::button(std::move(title), std::move(action), role);
    return addRow({control, spacer()}, control);
}

FormRow Form::note(LiveText text)
{
    return custom(paragraph(std::move(text), TextRole::body, Tone::secondary));
}

FormRow Form::notice(LiveText symbol, LiveText text, Tone tone)
{
    return custom(ui::notice(std::move(symbol), std::move(text), tone));
}

FormRow Form::problem(Problem problem)
{
    const auto found = std::make_shared<std::optional<std::string>>();
    const FormRow added = notice(
                              "exclamationmark.triangle.fill", [found] { return **found; }, Tone::error)
                              .visibleIf([found, problem = std::move(problem)] {
                                  *found = problem();
                                  return found->has_value();
                              });
    problems_.emplace_back(added.row_);
    scrollIntoViewWhenShown(added.row_);
    return added;
}

void Form::dynamic(LiveText key, std::function<void(Form&)> build)
{
    const View holder = column({}, {.spacing = sectionSpacing});
    sections_->addWidget(holder);
    rows_ = nullptr;
    onRefresh(holder, [this, holder, key = std::move(key), build = std::move(build),
                       builtKey = std::make_shared<std::optional<std::string>>()] {
        const std::string current = key();
        if (std::exchange(*builtKey, current) == current)
            return;
        // One of the old rows may be running the action that led here.
        for (QWidget* old : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            old->hide();
            old->deleteLater();
        }
        QBoxLayout* outer = std::exchange(sections_, layoutOf(holder));
        rows_ = nullptr;
        build(*this);
        sections_ = outer;
        rows_ = nullptr;
        keepInTabOrder(holder);
    });
}

void Form::keepScrollBarRoom()
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The bar stands in the right margin, which keeps the rest.
    QLayout& content = *widget()->layout();
    QMargins margins = content.contentsMargins();
    margins.setRight(std::max(0, margins.right() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)));
    content.setContentsMargins(margins);
}

QSize Form::sizeHint() const
{
    return widget()->sizeHint();
}

QSize Form::minimumSizeHint() const
{
    return {widget()->minimumSizeHint().width(), QScrollArea::minimumSizeHint().height()};
}

int Form::fullHeight(int width) const
{
    return widget()->hasHeightForWidth() ? widget()->heightForWidth(width) : widget()->sizeHint().height();
}

int Form::reservedHeight() const
{
    int tallest = 0;
    for (const QWidget* line : problems_) {
        if (!line || line->isVisibleTo(widget()))
            continue;
        // The outermost of the hidden boxes around the line, such as its own section, appears with it.
        const QWidget* outer = line;
        for (const QWidget* box = line->parentWidget(); box && box != widget(); box = box->parentWidget()) {
            if (box->isHidden())
                outer = box;
        }
        // A box measures only what is not hidden inside it.
        int height =
            (outer != line ? outer->sizeHint().height() : 0) + (line->isHidden() ? line->sizeHint().height() : 0);
        if (const QLayout* around = outer->parentWidget() ? outer->parentWidget()->layout() : nullptr)
            height += around->spacing();
        tallest = std::max(tallest, height);
    }
    return tallest;
}

}  // namespace vxm::ui
