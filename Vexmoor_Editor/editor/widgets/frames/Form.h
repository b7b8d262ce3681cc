#pragma once

#include "Vexmoor_Editor/editor/widgets/controls/Buttons.h"
#include "Vexmoor_Editor/editor/widgets/controls/Pickers.h"
#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

#include <QPointer>
#include <QScrollArea>

#include <cstdint>

class QBoxLayout;

namespace vxm::ui {

class Form;

/// Chainable modifiers of one row of a form.
class FormRow {
public:
    FormRow(Form& form, QWidget* row, QBoxLayout* line, QWidget* control)
        : form_(&form), row_(row), line_(line), control_(control)
    {
    }

    /// While hidden, none of the row's functions is called.
    FormRow visibleIf(Condition condition) const;
    FormRow enabledIf(Condition condition) const;
    FormRow help(LiveText text) const;
    /// A caption below the row, absent while empty.
    FormRow note(const LiveText& text) const;
    /// A unit after the control. The units of a form share the width of the widest, so that their fields line up.
    FormRow unit(const std::string& text) const;
    /// A widget at the end of the row.
    FormRow accessory(View view) const;

    // For text, integer and number rows; see `TextField`.
    FormRow placeholder(const std::string& text) const;
    FormRow keyedBy(LiveText key) const;
    FormRow keepsRefusedText() const;
    /// Gives a text row the width and alignment of a number row.
    FormRow numeric() const;

    View control() const { return control_; }

private:
    friend class Form;

    Form* form_;
    QWidget* row_;
    QBoxLayout* line_;
    QWidget* control_;
};

/// Chainable modifiers of one section of a form.
class FormSection {
public:
    FormSection(QWidget* section, QBoxLayout* header) : section_(section), header_(header) {}

    FormSection visibleIf(Condition condition) const;
    FormSection enabledIf(Condition condition) const;
    /// A widget at the end of the header.
    FormSection accessory(View view) const;
    /// A caption below the section.
    FormSection footer(const LiveText& text) const;

private:
    QWidget* section_;
    QBoxLayout* header_;
};

/// A scrolling form of titled groups of rows, described once and refreshed in place.
/// Each row goes into the section begun last; hide a section too when all its rows are hidden.
class Form : public QScrollArea {
public:
    /// A sheet's form writes continuously, into the sheet's own input; a page's writes when done, into the document.
    explicit Form(Commit commit = Commit::whenDone);

    FormSection section(LiveText title = {});

    FormRow text(LiveText label, Binding<std::string> value);
    FormRow integer(LiveText label, Binding<std::int64_t> value);
    /// Without a limit the number is shown unrounded.
    FormRow number(LiveText label, Binding<double> value, std::optional<int> maximumFractionDigits = std::nullopt);
    /// The label and the text for the knob's value, over the slider.
    FormRow slider(LiveText label, Binding<double> value, SliderRange range,
                   std::function<std::string(double)> valueText = {});
    FormRow toggle(LiveText label, const Binding<bool>& isOn);
    FormRow picker(LiveText label, Options options, LiveText placeholder = {});
    /// A read-only row.
    FormRow value(LiveText label, LiveText text);
    FormRow button(LiveText title, Callback action, ButtonRole role = ButtonRole::normal);
    /// Quiet text across the row.
    FormRow note(LiveText text);
    FormRow notice(LiveText symbol, LiveText text, Tone tone);
    /// A red warning, present only while there is a problem.
    FormRow problem(Problem problem);
    /// Any control, at the end of a labelled row.
    FormRow labelled(LiveText label, View control);
    /// Any widget, across the row.
    FormRow custom(View content);

    /// Rows whose number depends on the state: `build` adds them to this form, and runs again whenever `key` changes.
    /// It may add whole sections, or rows only, which then form one untitled group. Begin a section afterwards.
    void dynamic(LiveText key, std::function<void(Form&)> build);

    /// For a form of a fixed size: the scroll bar's room is kept while there is nothing to scroll, so that the rows do
    /// not move sideways when it appears.
    void keepScrollBarRoom();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// The height that shows every row at this width.
    int fullHeight(int width) const;
    /// The room that a hidden problem line of one line of text would take, with the section that appears with it. A
    /// form that keeps its size saves it, so that the line appears without moving or hiding the rest.
    int reservedHeight() const;

private:
    friend class FormRow;

    FormRow addField(LiveText label, QWidget* field, bool isNumeric);
    FormRow addRow(const std::vector<View>& line, QWidget* control);
    /// Gives a new unit, as wide as `width` needs, and every other the width of the widest.
    void alignUnit(QWidget* unit, int width);

    Commit commit_;
    std::vector<QPointer<QWidget>> units_;
    std::vector<QPointer<QWidget>> problems_;
    int unitWidth_;
    QBoxLayout* sections_ = nullptr;
    QBoxLayout* rows_ = nullptr;
};

}  // namespace vxm::ui
