#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"

#include <QPlainTextEdit>

namespace vxm::ui {

/// A borderless editor of monospaced plain text that stays equal to its binding, character for character.
class TerminalTextEditor : public QPlainTextEdit {
public:
    explicit TerminalTextEditor(Binding<std::string> text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string enteredText() const;
    void writeText();
    void refresh();

    Binding<std::string> text_;
    /// The bound text when the two last agreed; a stored text may hold line ends that the editor respells.
    std::string agreedText_;
    bool isRefreshing_ = false;
};

/// A `TerminalTextEditor` in an outlined box, after a fixed prefix if one is given.
View textBox(Binding<std::string> text, const std::string& prefix = {});

}  // namespace vxm::ui
