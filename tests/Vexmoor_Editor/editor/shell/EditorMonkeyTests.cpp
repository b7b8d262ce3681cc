// A seeded monkey on the editor as it ships: the starter campaign in a real window with the real pages, driven by
// random clicks, drags, keys, typing, menu commands, undos, saves and play-tests, all through Qt's events. Whatever
// it does, the editor must not stop; undoing everything must give back the package that was opened (or last
// reverted to), and every save must read back equal.
//
// VXM_MONKEY_ACTIONS sets how many actions each seed runs, VXM_MONKEY_SEED the first seed and VXM_MONKEY_SEEDS how
// many seeds follow it. A failure names the seed and the last actions, so that it can be replayed;
// VXM_MONKEY_TRACE=1 prints every action as it goes.

#include "Platform/base/Files.h"
#include "Platform/base/Random.h"
#include "Platform/qt/MainQueue.h"
#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/app/Pages.h"
#include "Vexmoor_Editor/editor/canvas/MapCanvas.h"
#include "Vexmoor_Editor/editor/document/MapCanvasInteractionMode.h"
#include "Vexmoor_Editor/editor/playtest/EditorPlaytestWindows.h"
#include "Vexmoor_Editor/editor/shell/DocumentController.h"
#include "Vexmoor_Editor/editor/shell/window/EditorWindow.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/widgets/core/ViewPreferences.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/presentation/sound/SoundSystem.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "tests/support/SoakSettings.h"
#include "tests/support/SoundedPlaytests.h"
#include "tests/support/WidgetEvents.h"
#include "tools/starter/StarterCampaign.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gmock/gmock.h>
#include <unistd.h>

#include <deque>
#include <fstream>
#include <iostream>

namespace vxm::test {
namespace {

/// The process's resident memory in megabytes, for the long form's record.
std::uint64_t residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0;
    std::uint64_t resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// What leaves the window or the process, or reaches beyond the package.
bool isForbidden(const QString& title)
{
    static const QStringList forbidden{"Quit", "Close", "Open Recent", "Clear Menu", "Delete Campaign Saves…"};
    return forbidden.contains(QString(title).replace("&&", "&"));
}

/// Texts that fields must cope with: numbers at and past their limits, nothing, marks, long and unusual text.
const std::vector<std::string> sampleTexts{"",
                                           "0",
                                           "-1",
                                           "1",
                                           "7",
                                           "128",
                                           "129",
                                           "16384",
                                           "99999999999999999999",
                                           "-2147483649",
                                           "1e308",
                                           "0.5",
                                           "NaN",
                                           "abc",
                                           "Level",
                                           "Fort Kestrix",
                                           " ",
                                           "  padded  ",
                                           "ÄÖÜ ß ﬁ",
                                           "e\u0301",
                                           "日本語",
                                           "🙂🙂",
                                           "a\tb",
                                           "line\nbreak",
                                           "../../etc/passwd",
                                           "%s%n{}",
                                           "<b>bold</b> & more",
                                           std::string(300, 'x')};

const std::vector<Qt::Key> plainKeys{Qt::Key_Return, Qt::Key_Escape,    Qt::Key_Tab,     Qt::Key_Backtab,
                                     Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left,    Qt::Key_Right,
                                     Qt::Key_Up,     Qt::Key_Down,      Qt::Key_Space,   Qt::Key_Home,
                                     Qt::Key_End,    Qt::Key_PageUp,    Qt::Key_PageDown};

bool isTextField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

/// A widget that a user would click: buttons, pickers, sliders, fields, tabs and the insides of lists.
bool isClickable(QWidget& widget)
{
    if (!widget.isVisible() || !widget.isEnabled() || widget.width() < 2 || widget.height() < 2)
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return !isForbidden(button->text()) && !isForbidden(button->accessibleName());
    if (qobject_cast<QComboBox*>(&widget) || qobject_cast<QAbstractSlider*>(&widget) ||
        qobject_cast<QTabBar*>(&widget) || isTextField(&widget))
        return true;
    auto* area = qobject_cast<QAbstractScrollArea*>(widget.parentWidget());
    return area && area->viewport() == &widget;
}

struct Step {
    std::size_t index;
    std::string description;
};

/// One run of the monkey over one window.
class Monkey {
public:
    Monkey(std::uint64_t seed, EditorWindow& window, ManualQueue& queue, EditorPlaytestWindows& playtests,
           VexmoorMapDocument opened)
        : seed_(seed),
          random_(seed),
          window_(window),
          queue_(queue),
          playtests_(playtests),
          baseline_(opened),
          lastSaved_(std::move(opened))
    {
    }

    void run(std::size_t actions)
    {
        for (std::size_t index = 0; index < actions && !testing::Test::HasFailure(); ++index) {
            index_ = index;
            act();
            settle();
            observe();
        }
    }

    /// Closes what is open, undoes every step through the Edit menu, and compares.
    void finish()
    {
        closeTransients();
        Workspace& workspace = document().workspace();
        ui::perform(&window_, [&] { workspace.triggerWorkspace.cancelDraft(); });
        window_.setFocus();
        settle();
        QMenu& edit = menu("Edit");
        for (std::size_t guard = 0; workspace.history().canUndo(); ++guard) {
            ASSERT_LT(guard, undoSteps_ + 1) << report("undo does not come to an end");
            ui::refresh(&edit);
            QAction& undo = *edit.actions().front();
            ASSERT_EQ(fromQString(undo.text()), "Undo");
            ASSERT_TRUE(undo.isEnabled()) << report("Undo is disabled while there are steps");
            undo.trigger();
            flushEvents();
        }
        EXPECT_TRUE(workspace.history().model() == baseline_) << report("undoing everything did not give it back");
        EXPECT_TRUE(VexmoorMapDocument(VXMWAD::read(document().path())) == lastSaved_)
            << report("the last save does not read back equal");
    }

private:
    EditorDocument& document() const { return window_.document(); }

    void log(std::string description)
    {
        if (tracing_)
            std::cerr << fmt::format("{:>7} {}\n", index_, description);
        history_.push_back({index_, std::move(description)});
        if (history_.size() > 40)
            history_.pop_front();
    }

    std::string report(std::string_view fault) const
    {
        std::string text = fmt::format("{} (seed {}, action {})\nThe last actions:\n", fault, seed_, index_);
        for (const Step& step : history_)
            text += fmt::format("  {:>7} {}\n", step.index, step.description);
        return text;
    }

    /// The topmost sheet or alert, else the window.
    QWidget& root() const
    {
        if (QDialog* dialog = openDialog(window_))
            return *dialog;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                return *dialog;
        }
        return window_;
    }

    QPoint anywhereIn(const QWidget& widget)
    {
        return {static_cast<int>(random_.next(static_cast<std::uint64_t>(std::max(1, widget.width())))),
                static_cast<int>(random_.next(static_cast<std::uint64_t>(std::max(1, widget.height()))))};
    }

    QWidget* canvas() const
    {
        auto* view = findVisible<MapCanvasView>(window_);
        return view && &root() == &window_ ? view->viewport() : nullptr;
    }

    QWidget& keyTarget() const
    {
        QWidget* focused = QApplication::focusWidget();
        return focused && focused->window() == root().window() ? *focused : root();
    }

    void act()
    {
        const double roll = random_.unit();
        if (roll < 0.20)
            return clickCanvas();
        if (roll < 0.33)
            return dragCanvas();
        if (roll < 0.40)
            return pressModeKey();
        if (roll < 0.62)
            return clickWidget();
        if (roll < 0.68)
            return typeIntoField();
        if (roll < 0.74)
            return pressPlainKey();
        if (roll < 0.83)
            return chooseMenuCommand();
        if (roll < 0.92)
            return undoOrRedo();
        if (roll < 0.94)
            return save();
        if (roll < 0.96)
            return openContextMenu();
        if (roll < 0.985)
            return scrollCanvas();
        if (roll < 0.997)
            return answerDialog();
        return playtest();
    }

    void clickCanvas()
    {
        QWidget* view = canvas();
        if (!view)
            return clickWidget();
        const QPoint point = anywhereIn(*view);
        const auto button = random_.chance(0.15) ? Qt::RightButton : Qt::LeftButton;
        const auto modifiers = random_.chance(0.15) ? Qt::KeyboardModifiers(random_.pick(std::array{
                                                          Qt::ShiftModifier, Qt::AltModifier, Qt::ControlModifier}))
                                                    : Qt::KeyboardModifiers();
        log(fmt::format("click the canvas at {},{} (button {}, modifiers {})", point.x(), point.y(),
                        static_cast<int>(button), static_cast<int>(modifiers)));
        if (random_.chance(0.1))
            QTest::mouseDClick(view, button, modifiers, point);
        else
            QTest::mouseClick(view, button, modifiers, point);
    }

    void dragCanvas()
    {
        QWidget* view = canvas();
        if (!view)
            return clickWidget();
        QPoint point = anywhereIn(*view);
        const auto modifiers = random_.chance(0.2) ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers();
        const int moves = static_cast<int>(random_.integer(1, 12));
        log(fmt::format("drag on the canvas from {},{} in {} moves", point.x(), point.y(), moves));
        QTest::mousePress(view, Qt::LeftButton, modifiers, point);
        for (int move = 0; move < moves; ++move) {
            point += QPoint(static_cast<int>(random_.integer(-60, 60)), static_cast<int>(random_.integer(-60, 60)));
            QMouseEvent event(QEvent::MouseMove, point, view->mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                              modifiers);
            QCoreApplication::sendEvent(view, &event);
            if (random_.chance(0.05))
                QTest::keyClick(view, Qt::Key_Escape);
        }
        QTest::mouseRelease(view, Qt::LeftButton, modifiers, point);
    }

    void pressModeKey()
    {
        QWidget* view = canvas();
        if (!view)
            return pressPlainKey();
        const auto mode = random_.pick(allCases<MapCanvasInteractionMode>());
        const auto key = static_cast<Qt::Key>(Qt::Key_A + (shortcutKey(mode) - 'a'));
        log(fmt::format("press the key of canvas mode {}", shortcutKey(mode)));
        view->setFocus();
        QTest::keyClick(view, key);
    }

    void clickWidget()
    {
        QWidget& parent = root();
        std::vector<QWidget*> candidates;
        for (QWidget* child : parent.findChildren<QWidget*>()) {
            if (isClickable(*child) && child->window() == parent.window())
                candidates.push_back(child);
        }
        if (candidates.empty())
            return;
        QWidget& target = *random_.pick(candidates);
        const QPoint point = qobject_cast<QAbstractButton*>(&target) ? target.rect().center() : anywhereIn(target);
        log(fmt::format("click {} \"{}\" at {},{}", target.metaObject()->className(),
                        fromQString(target.accessibleName()), point.x(), point.y()));
        if (random_.chance(0.08))
            QTest::mouseDClick(&target, Qt::LeftButton, {}, point);
        else
            QTest::mouseClick(&target, Qt::LeftButton, {}, point);
    }

    void typeIntoField()
    {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || !isTextField(focused) || focused->window() != root().window())
            return clickWidget();
        const std::string& text = random_.pick(sampleTexts);
        const bool commit = random_.chance(0.6);
        log(fmt::format("type \"{}\" into {} \"{}\"{}", text, focused->metaObject()->className(),
                        fromQString(focused->accessibleName()), commit ? " and press Return" : ""));
        for (const char32_t character : toQString(text).toUcs4()) {
            QTest::sendKeyEvent(QTest::Click, focused, character == '\n' ? Qt::Key_Return : Qt::Key_unknown,
                                QString::fromUcs4(&character, 1), {});
        }
        if (commit)
            QTest::keyClick(focused, Qt::Key_Return);
    }

    void pressPlainKey()
    {
        QWidget& target = keyTarget();
        const Qt::Key key = random_.pick(plainKeys);
        log(fmt::format("press key {:#x} on {}", static_cast<int>(key), target.metaObject()->className()));
        QTest::keyClick(&target, key);
    }

    void undoOrRedo()
    {
        const bool undo = random_.chance(0.7);
        QWidget& target = keyTarget();
        log(fmt::format("press {} on {}", undo ? "Ctrl+Z" : "Ctrl+Shift+Z", target.metaObject()->className()));
        QTest::keyClick(&target, Qt::Key_Z, undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
    }

    /// The window's menu commands, as fresh as a user would see them on opening the menu.
    std::vector<QAction*> menuCommands() const
    {
        std::vector<QAction*> commands;
        for (QAction* title : window_.findChild<QMenuBar*>()->actions()) {
            ui::refresh(title->menu());
            for (QAction* action : title->menu()->actions()) {
                if (!action->isSeparator() && !action->menu() && action->isEnabled() && !isForbidden(action->text()))
                    commands.push_back(action);
            }
        }
        return commands;
    }

    QMenu& menu(const std::string& title) const
    {
        for (QAction* action : window_.findChild<QMenuBar*>()->actions()) {
            if (fromQString(action->text()) == title)
                return *action->menu();
        }
        throw std::runtime_error("The window has no menu " + title);
    }

    void chooseMenuCommand()
    {
        if (&root() != &window_)
            return answerDialog();
        const std::vector<QAction*> commands = menuCommands();
        QAction* command = random_.pick(commands);
        if (command->text().startsWith("Play"))
            return;
        log(fmt::format("choose the menu command \"{}\"", fromQString(command->text())));
        command->trigger();
    }

    void save()
    {
        if (&root() != &window_)
            return answerDialog();
        log("press Ctrl+S");
        QTest::keyClick(&keyTarget(), Qt::Key_S, Qt::ControlModifier);
    }

    void openContextMenu()
    {
        QWidget& parent = root();
        std::vector<QWidget*> candidates;
        for (QWidget* child : parent.findChildren<QWidget*>()) {
            if (isClickable(*child))
                candidates.push_back(child);
        }
        if (candidates.empty())
            return;
        QWidget& target = *random_.pick(candidates);
        const QPoint point = anywhereIn(target);
        log(fmt::format("open the context menu of {} \"{}\"", target.metaObject()->className(),
                        fromQString(target.accessibleName())));
        // Qt's own fields and scroll bars run their menus in a loop of their own, which this answers.
        QTimer::singleShot(0, &target, [this] { answerPopup(); });
        QContextMenuEvent event(QContextMenuEvent::Mouse, point, target.mapToGlobal(point));
        QCoreApplication::sendEvent(&target, &event);
    }

    void scrollCanvas()
    {
        QWidget* view = canvas();
        if (!view)
            return pressPlainKey();
        const QPoint point = anywhereIn(*view);
        const int delta = random_.chance(0.5) ? 120 : -120;
        const auto modifiers =
            random_.chance(0.5) ? Qt::KeyboardModifiers(Qt::ControlModifier) : Qt::KeyboardModifiers();
        log(fmt::format("scroll the canvas by {} at {},{}", delta, point.x(), point.y()));
        QWheelEvent event(point, view->mapToGlobal(point), {}, {0, delta}, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(view, &event);
    }

    /// Presses a button of the topmost sheet or alert.
    void answerDialog()
    {
        QWidget& dialog = root();
        if (&dialog == &window_)
            return clickWidget();
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled() && button->window() == &dialog)
                buttons.push_back(button);
        }
        if (buttons.empty()) {
            log("press Escape on the dialog");
            return QTest::keyClick(&dialog, Qt::Key_Escape);
        }
        QAbstractButton& button = *random_.pick(buttons);
        log(fmt::format("answer the dialog with \"{}\"", fromQString(button.text())));
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    }

    void playtest()
    {
        if (&root() != &window_)
            return answerDialog();
        std::vector<QAction*> plays;
        for (QAction* action : menuCommands()) {
            if (action->text().startsWith("Play"))
                plays.push_back(action);
        }
        if (plays.empty())
            return;
        QAction& play = *random_.pick(plays);
        log(fmt::format("choose \"{}\"", fromQString(play.text())));
        play.trigger();
    }

    /// Lets each play-test that opened, from the menu, the toolbar or a popup, draw, and closes it again.
    void closePlaytests()
    {
        const std::vector<EditorPlaytestWindow*> games = playtests_.windows();
        if (games.empty())
            return;
        for (EditorPlaytestWindow* game : games) {
            // A window whose game could not be prepared shows that instead of a scene.
            ASSERT_TRUE(waitUntil([&] {
                return game->isVisible() && (!game->sceneView() || !game->sceneView()->deviceName().empty());
            })) << report("the play-test never draws");
        }
        log(fmt::format("close {} play-test windows", games.size()));
        counts_.playtests += games.size();
        for (EditorPlaytestWindow* game : games)
            game->close();
        flushEvents();
        ASSERT_TRUE(playtests_.windows().empty()) << report("a play-test window stays open");
        window_.activateWindow();
        flushEvents();
    }

    /// Chooses an item of the open popup menu, or dismisses it.
    void answerPopup()
    {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        auto* menu = qobject_cast<QMenu*>(popup);
        if (!menu) {
            // A picker's list: step through it and take the item, or leave it.
            QWidget& list = QApplication::focusWidget() ? *QApplication::focusWidget() : *popup;
            const int steps = static_cast<int>(random_.integer(0, 4));
            const bool take = random_.chance(0.7);
            log(fmt::format("step {} down the popup list and {}", steps, take ? "take the item" : "leave it"));
            for (int step = 0; step < steps; ++step)
                QTest::keyClick(&list, Qt::Key_Down);
            QTest::keyClick(&list, take ? Qt::Key_Return : Qt::Key_Escape);
            return flushEvents();
        }
        std::vector<QAction*> items;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled() && !action->menu() && !isForbidden(action->text()))
                items.push_back(action);
        }
        if (!items.empty() && random_.chance(0.7)) {
            QAction* item = random_.pick(items);
            log(fmt::format("choose \"{}\" in the popup", fromQString(item->text())));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        } else {
            log("dismiss the popup");
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        flushEvents();
    }

    /// Lets the window settle as after a real event: posted work, the analysis and deletions, then the popups and
    /// file dialogs that the action opened.
    void settle()
    {
        flushEvents();
        queue_.advance(Workspace::analysisDelay + 0.1);
        flushEvents();
        answerPopup();
        closePlaytests();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
                log("cancel the file dialog");
                dialog->reject();
            }
        }
        flushEvents();
    }

    void closeTransients()
    {
        for (EditorPlaytestWindow* open : playtests_.windows())
            open->close();
        for (int round = 0; round < 8; ++round) {
            if (auto* popup = QApplication::activePopupWidget())
                popup->close();
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                    dialog->reject();
            }
            for (QDialog* dialog : window_.findChildren<QDialog*>()) {
                if (dialog->isVisible())
                    dialog->reject();
            }
            settle();
        }
        ASSERT_EQ(&root(), &window_) << report("a dialog does not close");
        ui::commitPendingEdit(&window_);
        settle();
    }

    /// Checks what must hold after each action, and follows reverts and saves.
    void observe()
    {
        ASSERT_TRUE(window_.isVisible()) << report("the window has closed");
        const DocumentHistory& history = document().workspace().history();
        const std::uint64_t revision = history.revision();
        if (revision != revision_ && !history.canUndo() && !history.canRedo()) {
            // Reverting starts the history afresh from the package on disk.
            baseline_ = history.model();
            undoSteps_ = 0;
            ++counts_.reverts;
        } else if (revision != revision_ && history.canUndo()) {
            ++undoSteps_;
            ++counts_.changes;
        }
        revision_ = revision;
        if (!document().isEdited() && !(history.model() == lastSaved_)) {
            lastSaved_ = history.model();
            ++counts_.saves;
            ASSERT_TRUE(VexmoorMapDocument(VXMWAD::read(document().path())) == lastSaved_)
                << report("the save does not read back equal");
        }
    }

    std::uint64_t seed_;
    RandomGenerator random_;
    EditorWindow& window_;
    ManualQueue& queue_;
    EditorPlaytestWindows& playtests_;
    VexmoorMapDocument baseline_;
    VexmoorMapDocument lastSaved_;
    std::uint64_t revision_ = 0;
    std::size_t undoSteps_ = 0;
    std::size_t index_ = 0;
    std::deque<Step> history_;
    bool tracing_ = environmentNumber("VXM_MONKEY_TRACE", 0) != 0;

public:
    struct Counts {
        std::size_t changes = 0;
        std::size_t saves = 0;
        std::size_t reverts = 0;
        std::size_t playtests = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    Counts counts_;
};

/// The application around one editor window, made afresh for each seed so that a seed replays alone.
struct EditorSession {
    ManualQueue queue;
    InMemoryPreferenceStore settings;
    ui::ViewPreferences preferences{settings};
    EditorPlaytestRegistry registry;
    EditorPlaytestWindows playtests{test::soundedPlaytestServices(), registry};
    DocumentController controller{{.main = queue,
                                   .analysis = queue,
                                   .background = queue,
                                   .preferences = preferences,
                                   .startPlaytest = playtests.starter()},
                                  settings,
                                  editorPages()};
};

TEST(EditorMonkeyTest, RandomWorkNeverStopsTheEditorAndUndoesToTheOpenedPackage)
{
    const std::uint64_t actions = environmentNumber("VXM_MONKEY_ACTIONS", 300);
    const std::uint64_t firstSeed = environmentNumber("VXM_MONKEY_SEED", 1);
    const std::uint64_t seeds = environmentNumber("VXM_MONKEY_SEEDS", 1);
    const TemporaryDirectory folder;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds && !testing::Test::HasFailure(); ++seed) {
        const std::filesystem::path package = folder.path() / fmt::format("Starter {}.vxmwad", seed);
        starter::package().write(package);
        const VexmoorMapDocument opened(VXMWAD::read(package));
        EditorSession session;
        EditorWindow* window = session.controller.open(package);
        ASSERT_NE(window, nullptr);
        showWindow(*window, {1366, 768});

        Monkey monkey(seed, *window, session.queue, session.playtests, opened);
        monkey.run(actions);
        if (!testing::Test::HasFailure())
            monkey.finish();
        const Monkey::Counts& counts = monkey.counts();
        std::cout << fmt::format("seed {}: {} actions, {} changes of the document, {} saves, {} reverts, {} "
                                 "play-tests; {} MB resident\n",
                                 seed, actions, counts.changes, counts.saves, counts.reverts, counts.playtests,
                                 residentMegabytes())
                  << std::flush;

        window->document().workspace().history().markSaved();
        window->requestClose();
        flushEvents();
        ASSERT_EQ(session.controller.documentCount(), 0U) << "seed " << seed;
    }
}

}  // namespace
}  // namespace vxm::test
