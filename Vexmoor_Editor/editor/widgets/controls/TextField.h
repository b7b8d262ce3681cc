#pragma once

#include "Vexmoor_Editor/editor/widgets/controls/Pickers.h"

#include <QLineEdit>

#include <cstdint>

namespace vxm::ui {

/// A one-line field. What the user is typing is never overwritten, and text the user did not touch is never written.
class TextField : public QLineEdit {
public:
    TextField(Binding<std::string> text, Commit commit);

    /// Text that the setter refuses stays in the field, to be tried again, instead of giving way to the stored text.
    void keepRefusedText() { keepsRefusedText_ = true; }
    /// When the key changes the field is about something else: it drops its typed text and the focus.
    void setKey(LiveText key) { key_ = std::move(key); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Typing { none, uncommitted, refused };

    void textWasEdited();
    void finish();
    void refresh();
    void showStoredText();

    Binding<std::string> text_;
    Commit commit_;
    LiveText key_;
    std::string shownKey_;
    std::string storedText_;
    Typing typing_ = Typing::none;
    bool keepsRefusedText_ = false;
};

/// Number fields never clamp, and text that is not a number leaves the value as it is.
TextField* integerField(Binding<std::int64_t> value, Commit commit);
TextField* numberField(Binding<double> value, Commit commit, std::optional<int> maximumFractionDigits = std::nullopt);

}  // namespace vxm::ui
