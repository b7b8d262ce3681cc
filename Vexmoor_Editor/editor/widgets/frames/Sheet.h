#pragma once

#include "Vexmoor_Editor/editor/widgets/frames/Form.h"

#include <QDialog>

#include <memory>

namespace vxm::ui {

/// A dialog that blocks only its own window, returns at once and deletes itself.
///
///     auto& sheet = ui::Sheet::create(this, {.title = "Edit Tile", .errorTitle = "Tile Error"});
///     auto& input = sheet.keep(TileInput(tile));
///     sheet.form().section("Sprite");
///     sheet.form().integer("X", input.x);
///     sheet.confirm("Save", [&] { return input.validationMessage(); }, [&] { save(input); });
///     sheet.present();
class Sheet : public QDialog {
public:
    struct Description {
        /// The title of the sheet's window.
        std::string title{};
        /// The title of the alert for errors that the sheet's actions throw.
        std::string errorTitle = "Error";
        int width = 440;
        /// The height of the content, as far as the screen allows; 0 fits the content as it is when the sheet opens,
        /// with room for its form's problem line. The sheet keeps its size while open: rows that appear later take
        /// room it has, or scroll.
        int height = 0;
    };

    static Sheet& create(QWidget* origin, const Description& description);

    /// Keeps the sheet's input, or anything else that its functions refer to, alive as long as the sheet.
    template <class State>
    State& keep(State state)
    {
        auto kept = std::make_shared<State>(std::move(state));
        kept_.push_back(kept);
        return *kept;
    }

    /// Adds a title, and a quiet line below it, to the content.
    void heading(LiveText title, LiveText subtitle = {});
    /// The sheet's form, added to the content at the first call.
    Form& form();
    /// Adds any widget to the content, without margins.
    void add(View content);

    /// Adds Cancel and the button that Return presses, which is disabled while there is a problem.
    /// The sheet closes after `action`, unless that throws: then it stays open under an alert.
    void confirm(LiveText title, Problem problem, Callback action);
    void confirmIf(LiveText title, Condition isPossible, Callback action);
    void confirm(LiveText title, Callback action);

    /// Runs when the sheet closes, however it does.
    void onClose(Callback handler);

    void present();
    void dismiss() { reject(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Sheet(QWidget* window, const Description& description);

    View addButtons(LiveText title, Callback action);
    int wantedHeight() const;
    QWidget* owner() const;
    /// The part of the owning window's screen that windows may cover.
    QRect screenArea() const;
    /// The sheet's width, as far as the screen allows.
    int fittedWidth() const;
    /// The most of the screen, and of the owning window, that the sheet may cover.
    int heightLimit() const;
    /// Positions the sheet once, before it is shown.
    void place();

    Description description_;
    QBoxLayout* content_;
    Form* form_ = nullptr;
    QWidget* confirmButton_ = nullptr;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace vxm::ui
