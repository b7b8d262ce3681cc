#pragma once

#include "Vexmoor_Editor/editor/widgets/core/Binding.h"

#include <vector>

class QDialog;
class QSize;
class QWidget;

/// Alerts show plain text, block only the window of `origin` (which may be null), return at once and delete themselves.
namespace vxm::ui {

struct AlertButton {
    enum class Role {
        normal,       ///< The first of these answers Return.
        destructive,  ///< Never answers Return.
        cancel,       ///< Answers Escape and the close box, and Return when there is no normal button.
    };

    std::string title{};
    Callback action{};
    Role role = Role::normal;
};

enum class AlertKind { warning, information, question };

struct Alert {
    std::string title{};
    std::string message{};
    /// The most important first. Exactly one button's action runs, after the alert has closed.
    std::vector<AlertButton> buttons{{"OK", {}, AlertButton::Role::cancel}};
    AlertKind kind = AlertKind::warning;
    /// Answers Escape and the close box when no button does.
    Callback dismissed{};
};

QDialog* showAlert(QWidget* origin, Alert alert);

/// An alert with "OK". While one with this title is open on the window, it takes the new message instead.
void showError(QWidget* origin, const std::string& title, const std::string& message, Callback closed = {});

/// An alert with `button` and "Cancel".
void askToConfirm(QWidget* origin, const std::string& title, const std::string& message, AlertButton button,
                  Callback cancelled = {});

/// `wanted`, as far as the screen of `window` allows: a dialog of that size keeps its buttons on the screen.
QSize sizeOnScreen(const QWidget* window, QSize wanted);

/// The window that a dialog about `origin` belongs on: its own, or the one beneath a popup or a closed sheet.
QWidget* hostWindow(QWidget* origin);

}  // namespace vxm::ui
