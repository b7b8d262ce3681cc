// Plays what a designer plays in one editor process: play-tests of the starter campaign opened from the main menu and
// from a level, one or two at a time, driven through the game view by keys as a person presses them (the start menu,
// the records, short bursts of driving and firing, pauses between them, the restart confirmation, quitting to the
// menu), with deaths and the retries after GAME OVER, and windows closed and opened again at any moment, paused or
// not. The campaign begins with a room where sentries stand round the start and the exit, so that attempts end in
// deaths, pickups and knockback within seconds. A play-test from the main menu is mostly played on, attempt after
// attempt, and from its fourth attempt on its pauses are often left alone for several seconds. Each step is drawn from
// a seeded generator, so a seed replays.
//
// Now and then, and at least once in every run, a level beats the player: from Play From Main Menu a person plays the
// first level, drives into the sentries' fire until the tank is destroyed and retries after GAME OVER, again and again,
// pausing between bursts, with restarts from the pause menu between, and from the session's fourth attempt on leaves a
// pause alone for five seconds or more; then quits to the menu or closes the window while paused, or plays on. A tank
// that gets through the level before its third death is not beaten: the person plays it again in a new window.
//
// Now and then a play-test's sound device goes or comes, and its sound is taken down and built again while it plays.
// Now and then a window changes its size while its game plays, stands paused or shows a manager's message: it is
// maximised, taken full screen by View > Enter Full Screen and back, or resized to anything from the least size that it
// allows to the screen's whole size, odd sizes among them.
//
// VXM_SOAK_ITERATIONS sets how many steps to take (200 by default; a run of deaths still going then plays to its end),
// VXM_SOAK_SEED the seed, and VXM_SOAK_TRACE=1 prints every step as it goes. SDL_AUDIODRIVER chooses the sound: its
// dummy driver is a device, and a driver that cannot open one leaves the game playing silently.

#include "Platform/base/Random.h"
#include "Platform/qt/MainQueue.h"
#include "Vexmoor_Editor/editor/playtest/EditorPlaytestWindows.h"
#include "Vexmoor_Editor/editor/shell/window/EditorMenus.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignFlow.h"
#include "Vexmoor_Editor/frontend/menus/AboutScene.h"
#include "Vexmoor_Editor/frontend/menus/AboutURLOpening.h"
#include "Vexmoor_Editor/frontend/menus/ConfigScene.h"
#include "Vexmoor_Editor/frontend/menus/StartMenuScene.h"
#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotScene.h"
#include "Vexmoor_Editor/presentation/renderer/SceneHost.h"
#include "Vexmoor_Editor/presentation/sound/SoundSystem.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"
#include "Vexmoor_Editor/runtime/gameplay/GameScene.h"
#include "Vexmoor_Editor/runtime/overlay/GameOverlayScene.h"
#include "tests/Vexmoor_Editor/editor/playtest/PlaytestFixtures.h"
#include "tests/support/SoakSettings.h"
#include "tests/support/SoundedPlaytests.h"
#include "tests/support/WidgetEvents.h"
#include "tools/starter/LevelText.h"
#include "tools/starter/StarterCampaign.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>
#include <linux/input-event-codes.h>

#include <deque>
#include <iostream>

namespace vxm {
namespace {

/// Repeaters on both sides of the start and the exit, a hornet that comes for the tank, and pickups between: a tank
/// that drives about is shot, pushed off the exit pad and destroyed within seconds.
constexpr std::string_view ambushRoom = R"([level]
par 60
survivors 40
floor floor-deck.png
idle idle-upper.m4a
fight fight-upper.m4a

[legend]
# tile bulkhead
r mob repeater right
l mob repeater left
n mob hornet left

[map]
###########
#r...e*..l#
#r..S.X.nl#
#r...hE..l#
###########

[start message]
Repeaters on every side. Good luck, operator.
)";

VexmoorMapDocument soakDocument()
{
    VXMMap map = starter::campaign();
    RandomGenerator ids(57);
    MapLevelList levels;
    levels.append(starter::parseLevel(ambushRoom, ids));
    for (const MapLevel& level : map.levels)
        levels.append(level);
    map.levels = std::move(levels);
    // One hit ends an attempt.
    map.kestrix.healthCapacity = 1;
    // The tracks last a minute, as they ship, so that sessions cross their loop points paused and playing.
    return VexmoorMapDocument(starter::package(map, starter::MusicLength::full));
}

/// A key as the keyboard sends it: the game drives by the physical key and its menus go by the key.
struct SoakKey {
    Qt::Key key;
    quint32 scanCode;
    const char* name;
};

constexpr std::array driveKeys{SoakKey{Qt::Key_W, KEY_W, "W"}, SoakKey{Qt::Key_A, KEY_A, "A"},
                               SoakKey{Qt::Key_D, KEY_D, "D"}, SoakKey{Qt::Key_S, KEY_S, "S"},
                               SoakKey{Qt::Key_Space, KEY_SPACE, "Space"}};
constexpr std::array menuKeys{SoakKey{Qt::Key_Return, KEY_ENTER, "Return"}, SoakKey{Qt::Key_Right, KEY_RIGHT, "Right"},
                              SoakKey{Qt::Key_Left, KEY_LEFT, "Left"}, SoakKey{Qt::Key_Down, KEY_DOWN, "Down"},
                              SoakKey{Qt::Key_Up, KEY_UP, "Up"}};
constexpr SoakKey escapeKey{Qt::Key_Escape, KEY_ESC, "Escape"};
constexpr SoakKey returnKey{Qt::Key_Return, KEY_ENTER, "Return"};

/// How a play-test window's size changed while it played.
struct WindowSizeCounts {
    std::size_t changes = 0;
    std::size_t playing = 0;
    std::size_t paused = 0;
    std::size_t duringMessage = 0;
    std::size_t maximised = 0;
    std::size_t fullScreen = 0;
    std::size_t resized = 0;
    std::size_t least = 0;
    std::size_t whole = 0;
    std::size_t odd = 0;
    std::size_t leftFullScreen = 0;
};

/// A play-test's own menu bar, with the items that the soak chooses: File's Close and View's full screen.
QMenuBar* playtestMenuBar(QWidget& window, QAction& close)
{
    auto* bar = new QMenuBar(&window);
    ui::addMenu(bar, "File").add(&close);
    ui::Menu view = ui::addMenu(bar, "View");
    addFullScreen(view, window);
    return bar;
}

class PlaySession {
public:
    PlaySession(std::uint64_t seed, EditorPlaytestWindows& windows, const VexmoorMapDocument& document,
                const test::ChangingDevices& devices)
        : random_(seed), windows_(windows), document_(document), devices_(devices)
    {
    }

    void run(std::uint64_t steps)
    {
        // Where the first run of deaths begins; the rest begin by chance while there are steps enough for one. One
        // that is still going when the steps are taken plays to its end.
        const auto firstDeathRun = static_cast<std::uint64_t>(random_.integer(0, std::int64_t(steps / 4)));
        constexpr std::uint64_t stepsOfADeathRun = 150;
        constexpr std::uint64_t longestOverrun = 600;
        std::uint64_t step = 0;
        for (; (step < steps || deathRun_) && step < steps + longestOverrun && !testing::Test::HasFatalFailure();
             ++step) {
            if (deathRun_) {
                ASSERT_NO_FATAL_FAILURE(takeDeathRunStep());
            } else if (step == firstDeathRun || (step + stepsOfADeathRun < steps && random_.chance(0.003))) {
                ASSERT_NO_FATAL_FAILURE(startDeathRun());
            } else {
                ASSERT_NO_FATAL_FAILURE(takeStep());
            }
            observe();
        }
        counts_.steps = step;
        ASSERT_FALSE(deathRun_) << "A run of deaths did not end in " << longestOverrun << " more steps: " << report();
        for (EditorPlaytestWindow* window : windows_.windows())
            window->close();
        ASSERT_TRUE(test::waitUntil([&] { return windows_.windows().empty(); }));
        test::flushEvents();
    }

    std::string report() const
    {
        std::string text = fmt::format(
            "{} play-tests ({} from the main menu, {} of two windows at once), {} closed while paused, {} attempts "
            "({} the fourth or later of a session from the main menu, at most {} in one session), {} pauses ({} left "
            "for 5 s or more, {} of them in such a later attempt), {} restarts, {} quits to the menu, {} deaths, {} "
            "GAME OVER retries, {} sound device changes, {}; {} runs of deaths ({} reached a fourth attempt, with {} "
            "deaths, {} retries and {} pauses left for 5 s or more from the fourth attempt on); {} steps, {} s "
            "played; last steps:",
            counts_.playtests, counts_.mainMenu, counts_.twoAtOnce, counts_.closedPaused, counts_.attempts,
            counts_.laterAttempts, counts_.mostAttempts, counts_.pauses, counts_.longPauses, counts_.longPausesLater,
            counts_.restarts, counts_.quits, counts_.deaths, counts_.retries, counts_.deviceChanges,
            describe(counts_.sizes), counts_.deathRuns, counts_.deathRunsLater, counts_.deathRunDeaths,
            counts_.deathRunRetries, counts_.deathRunLongPauses, counts_.steps, clock_.elapsed() / 1000);
        for (const std::string& step : history_)
            text += "\n  " + step;
        return text;
    }

    struct Counts {
        std::size_t playtests = 0;
        std::size_t mainMenu = 0;
        std::size_t twoAtOnce = 0;
        std::size_t closedPaused = 0;
        /// Each level presented to play, after a death, a restart or a level won as well as the first.
        std::size_t attempts = 0;
        /// Attempts from the fourth on, in one session started from the main menu.
        std::size_t laterAttempts = 0;
        std::size_t mostAttempts = 0;
        std::size_t pauses = 0;
        std::size_t longPauses = 0;
        std::size_t longPausesLater = 0;
        std::size_t restarts = 0;
        std::size_t quits = 0;
        std::size_t deaths = 0;
        std::size_t retries = 0;
        std::size_t deviceChanges = 0;
        WindowSizeCounts sizes;
        /// Runs of deaths and retries, and what they played: in the window of one while it lasted.
        std::size_t deathRuns = 0;
        std::size_t deathRunsLater = 0;
        std::size_t deathRunDeaths = 0;
        std::size_t deathRunRetries = 0;
        std::size_t deathRunLongPauses = 0;
        std::uint64_t steps = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    void log(std::string step)
    {
        if (tracing_)
            std::cout << step << '\n' << std::flush;
        history_.push_back(std::move(step));
        if (history_.size() > 24)
            history_.pop_front();
    }

    EditorPlaytestWindow* front() const
    {
        const auto open = windows_.windows();
        return open.empty() ? nullptr : open.back();
    }

    static std::shared_ptr<CampaignSession> session(EditorPlaytestWindow& window)
    {
        const auto& controller = window.controller();
        if (!controller)
            return nullptr;
        if (controller->session())
            return controller->session();
        return controller->flow() ? controller->flow()->session() : nullptr;
    }

    static bool isPlaying(EditorPlaytestWindow& window)
    {
        const auto current = session(window);
        return current && current->phase() == CampaignSession::Phase::playing;
    }

    static const ScenePresentation* presentation(EditorPlaytestWindow& window)
    {
        return window.sceneView() ? window.sceneView()->host()->sceneRenderer().activePresentation() : nullptr;
    }

    /// The game's pause state, while a level is shown.
    static std::optional<GameplayPauseState> pauseState(EditorPlaytestWindow& window)
    {
        const ScenePresentation* shown = presentation(window);
        const auto overlay = shown ? std::dynamic_pointer_cast<GameOverlayScene>(shown->overlayScene()) : nullptr;
        return overlay ? std::optional(overlay->pauseState()) : std::nullopt;
    }

    static std::string describe(std::optional<GameplayPauseState> state)
    {
        constexpr std::array names{" while running", " during a message", " in the pause menu", " in the settings",
                                   " at the confirmation"};
        return state ? names[std::to_underlying(*state)] : "";
    }

    static bool isPaused(EditorPlaytestWindow& window)
    {
        return window.sceneView() && window.sceneView()->host()->isPaused();
    }

    void takeStep()
    {
        EditorPlaytestWindow* window = front();
        if (!window)
            return open();
        bringToFront(*window);
        // A person retries after GAME OVER more often than not.
        if (const auto current = session(*window);
            current && current->phase() == CampaignSession::Phase::gameOver && random_.chance(0.9))
            return press(*window, returnKey, 80);
        // A session from the main menu is mostly played on, attempt after attempt, before its window goes.
        const auto found = tracks_.find(window);
        const bool playsOn = found != tracks_.end() && found->second.fromMainMenu && found->second.attempts < 8;
        const double choice = random_.unit();
        if (choice < (playsOn ? 0.01 : 0.03))
            return open();
        if (choice < (playsOn ? 0.015 : 0.05))
            return close(*window);
        if (choice < 0.05)
            return burst(*window);
        if (choice < 0.07)
            return restartWithTheShortcut(*window);
        if (choice < 0.10)
            return idle(*window, random_.integer(1000, 6000));
        if (choice < 0.12)
            return changeSoundDevice(*window);
        if (choice < 0.13)
            return changeWindowSize(*window);
        const std::optional<GameplayPauseState> paused = pauseState(*window);
        if (!paused)
            return press(*window, menuKey(*window), 80);
        switch (*paused) {
        // Between bursts a person stops to look, and the sentries fire on a tank that stands.
        case GameplayPauseState::running:
            if (random_.chance(0.06))
                return changeWindowSize(*window);
            return random_.chance(0.25)  ? pauseMenu(*window)
                   : random_.chance(0.4) ? idle(*window, random_.integer(1500, 4000))
                                         : burst(*window);
        // The manager's message is read, then dismissed; now and then driving goes on through it.
        case GameplayPauseState::managerMessage:
            if (random_.chance(0.15))
                return changeWindowSize(*window);
            return random_.chance(0.85) ? press(*window, returnKey, 80) : burst(*window);
        case GameplayPauseState::pauseMenu:
            if (random_.chance(0.1))
                return changeWindowSize(*window);
            return pauseMenu(*window, false);
        case GameplayPauseState::config:
        case GameplayPauseState::confirmation:
            return press(*window, random_.chance(0.5) ? escapeKey : random_.pick(menuKeys), 80);
        }
    }

    /// Keys go to the window in front, whose game runs; the others stand paused.
    static void bringToFront(EditorPlaytestWindow& window)
    {
        if (!window.isActiveWindow()) {
            window.raise();
            window.activateWindow();
            test::waitUntil([&] { return window.isActiveWindow(); });
        }
    }

    /// Out of a level, in the menus, the records and the screens between levels, a person mostly goes on to play:
    /// looks in on the settings or About now and then and backs out soon, and goes back to PLAY from there.
    SoakKey menuKey(EditorPlaytestWindow& window)
    {
        const ScenePresentation* shown = presentation(window);
        Scene* screen = shown ? shown->contentScene().get() : nullptr;
        const double key = random_.unit();
        if (dynamic_cast<StartMenuScene*>(screen))
            return key < 0.5 ? returnKey : key < 0.85 ? menuKeys[2] : menuKeys[1];
        if (dynamic_cast<AboutScene*>(screen) || dynamic_cast<ConfigScene*>(screen))
            return key < 0.7 ? escapeKey : random_.pick(menuKeys);
        if (dynamic_cast<CampaignSlotScene*>(screen))
            // A record is played from the button beside it, to its right.
            return key < 0.45   ? returnKey
                   : key < 0.8  ? menuKeys[1]
                   : key < 0.92 ? menuKeys[2]
                   : key < 0.94 ? escapeKey
                                : random_.pick(menuKeys);
        return key < 0.8 ? returnKey : random_.pick(menuKeys);
    }

    void open()
    {
        if (windows_.windows().size() >= 2)
            return close(*windows_.windows().front());
        const double choice = random_.unit();
        const MapLevel& level = document_.campaign().levels[random_.chance(0.8) ? 0 : 1];
        const EditorPlaytestIntent intent = choice < 0.5   ? EditorPlaytestIntent::mainMenu()
                                            : choice < 0.8 ? EditorPlaytestIntent::currentLevel(level.id)
                                                           : EditorPlaytestIntent::fromCurrentLevel(level.id);
        log(choice < 0.5 ? "Play From Main Menu" : choice < 0.8 ? "Play Current Level" : "Play From Current Level");
        startPlaytest(intent, choice < 0.5);
    }

    void startPlaytest(const EditorPlaytestIntent& intent, bool fromMainMenu)
    {
        windows_.startPlaytest(intent, document_);
        EditorPlaytestWindow* window = windows_.windows().back();
        tracks_[window] = Track{.fromMainMenu = fromMainMenu};
        test::showWindow(*window);
        ASSERT_TRUE(test::waitUntil([&] { return window->controller()->isAttached(); })) << report();
        ++counts_.playtests;
        counts_.mainMenu += fromMainMenu;
        counts_.twoAtOnce += windows_.windows().size() == 2;
    }

    /// A run of deaths plays in a window of its own from the main menu, beside the other window if one is open.
    void startDeathRun()
    {
        if (windows_.windows().size() >= 2) {
            ASSERT_NO_FATAL_FAILURE(close(*windows_.windows().front()));
        }
        log("a level beats the player: Play From Main Menu");
        ASSERT_NO_FATAL_FAILURE(startPlaytest(EditorPlaytestIntent::mainMenu(), true));
        ++counts_.deathRuns;
        deathRun_ = DeathRun{.window = windows_.windows().back(), .attempts = std::size_t(random_.integer(5, 9))};
    }

    /// One step of a run of deaths: on through the menus to the level, into the fire, GAME OVER and its retry, with
    /// pauses between bursts and now and then a restart from the pause menu, until the session has had the run's
    /// attempts.
    void takeDeathRunStep()
    {
        EditorPlaytestWindow& window = *deathRun_->window;
        bringToFront(window);
        const auto current = session(window);
        if (current && current->phase() == CampaignSession::Phase::gameOver)
            return press(window, returnKey, 80);
        // A tank that gets through has not been beaten: the next levels may never destroy it, so until the run has its
        // deaths the person closes the window and plays the first level again, from the main menu of a new one.
        if (current && current->phase() == CampaignSession::Phase::summary && deathRun_->deaths < 3) {
            log("the tank got through the level before it was beaten three times");
            ASSERT_NO_FATAL_FAILURE(close(window));
            deathRun_.reset();
            return startDeathRun();
        }
        if (random_.chance(0.03))
            return changeSoundDevice(window);
        const std::optional<GameplayPauseState> paused = pauseState(window);
        if (!paused)
            return press(window, playKey(window), 80);
        switch (*paused) {
        case GameplayPauseState::running:
            if (tracks_[&window].attempts >= deathRun_->attempts && deathRun_->deaths >= 3)
                return endDeathRun(window);
            // Escape between nearly every burst; late in the session the pause is often left alone for a while.
            if (std::exchange(deathRun_->drove, true) && random_.chance(0.85)) {
                deathRun_->drove = false;
                return deathRunPause(window);
            }
            return random_.chance(0.2) ? idle(window, random_.integer(800, 2500)) : burst(window, 300, 1500);
        case GameplayPauseState::managerMessage: return press(window, returnKey, 80);
        case GameplayPauseState::pauseMenu: return choosePauseEntry(window, PauseEntry::resume, false, false);
        case GameplayPauseState::config:
        case GameplayPauseState::confirmation: return press(window, escapeKey, 80);
        }
    }

    /// From the start menu to the first level: PLAY, then the record's play button, to its right; past a level won,
    /// on to the next one.
    SoakKey playKey(EditorPlaytestWindow& window)
    {
        const ScenePresentation* shown = presentation(window);
        Scene* screen = shown ? shown->contentScene().get() : nullptr;
        if (dynamic_cast<StartMenuScene*>(screen))
            return returnKey;
        if (dynamic_cast<CampaignSlotScene*>(screen))
            return random_.chance(0.5) ? menuKeys[1] : returnKey;
        return menuKey(window);
    }

    /// A pause in a run of deaths: looked at, or, at most once in an attempt from the session's fourth on and twice in
    /// the run, left alone for five to seven seconds; then resumed, or, once the run has had its deaths, the attempt
    /// restarted.
    void deathRunPause(EditorPlaytestWindow& window, bool leftAlone = false)
    {
        ++counts_.pauses;
        press(window, escapeKey, 80);
        const std::size_t attempt = tracks_[&window].attempts;
        if (playsALaterAttempt(window) &&
            (leftAlone || (deathRun_->longPauses < 2 && deathRun_->longPauseAttempt != attempt && random_.chance(0.3))))
            leavePauseAlone(window);
        else
            wait(random_.integer(100, 700));
        // Until the level has beaten the player three times an attempt is played to its death: on a slow machine the
        // game's time runs slower than the soak's, and restarts would come faster than the sentries' kills.
        const bool restarts = deathRun_->deaths >= 3 && random_.chance(0.15);
        choosePauseEntry(window, restarts ? PauseEntry::restart : PauseEntry::resume, true, true);
    }

    void leavePauseAlone(EditorPlaytestWindow& window)
    {
        ++counts_.longPauses;
        ++counts_.longPausesLater;
        ++counts_.deathRunLongPauses;
        deathRun_->longPauseAttempt = tracks_[&window].attempts;
        ++deathRun_->longPauses;
        idle(window, random_.integer(5000, 7000));
    }

    /// The run's last pause, left alone if none of its later ones was, and then a quit to the menu or the window
    /// closed while paused; or the game plays on for the other steps.
    void endDeathRun(EditorPlaytestWindow& window)
    {
        counts_.deathRunsLater += tracks_[&window].attempts >= 4;
        const bool leftAlone = deathRun_->longPauseAttempt == 0;
        log("the run of deaths ends");
        const double choice = random_.unit();
        if (choice >= 0.6) {
            if (leftAlone)
                deathRunPause(window, true);
            deathRun_.reset();
            return;
        }
        ++counts_.pauses;
        press(window, escapeKey, 80);
        if (leftAlone)
            leavePauseAlone(window);
        else
            wait(random_.integer(100, 700));
        deathRun_.reset();
        if (choice >= 0.35)
            return close(window);
        choosePauseEntry(window, PauseEntry::quit, true, true);
    }

    void close(EditorPlaytestWindow& window)
    {
        log(fmt::format("close a window{} (Ctrl+W)", isPaused(window) ? " while paused" : ""));
        counts_.closedPaused += isPaused(window);
        const std::size_t before = windows_.windows().size();
        window.close();
        ASSERT_TRUE(test::waitUntil([&] { return windows_.windows().size() < before; })) << report();
        if (EditorPlaytestWindow* next = front())
            next->activateWindow();
        test::flushEvents();
    }

    void restartWithTheShortcut(EditorPlaytestWindow& window)
    {
        log("Ctrl+R");
        ++counts_.restarts;
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        wait(100);
    }

    void idle(EditorPlaytestWindow& window, std::int64_t milliseconds)
    {
        log(fmt::format("no input for {} ms{}", milliseconds, isPaused(window) ? ", paused" : ""));
        wait(milliseconds);
    }

    /// One play-test's sound device goes or comes, as when a headset is plugged in: its sound stops from inside the
    /// audio work and starts again on the new device, while the game goes on.
    void changeSoundDevice(EditorPlaytestWindow& window)
    {
        const auto outputs = devices_.live();
        if (outputs.empty())
            return;
        const auto& output = outputs[random_.integer(0, std::ssize(outputs) - 1)];
        log(fmt::format("the sound device changes{}", isPaused(window) ? ", paused" : ""));
        ++counts_.deviceChanges;
        const int before = output->changesTakenDown();
        const bool isPlaying = output->isStarted();
        output->change();
        // A device that plays is taken down within a refill; one that does not is only started afresh.
        if (isPlaying) {
            ASSERT_TRUE(test::waitUntil([&] { return output->changesTakenDown() > before; })) << report();
        }
    }

    /// The window is maximised, taken full screen and back by its View menu or F11, or dragged to a size between the
    /// least it allows and the screen's whole size, and the game is left to draw at that size for a moment.
    void changeWindowSize(EditorPlaytestWindow& window)
    {
        const std::optional<GameplayPauseState> state = pauseState(window);
        WindowSizeCounts& sizes = counts_.sizes;
        ++sizes.changes;
        sizes.playing += state == GameplayPauseState::running;
        sizes.paused += state && *state != GameplayPauseState::running && *state != GameplayPauseState::managerMessage;
        sizes.duringMessage += state == GameplayPauseState::managerMessage;
        const QSize screen = window.screen()->size();
        const double kind = random_.unit();
        if (kind < 0.2 && !window.isMaximized() && !window.isFullScreen()) {
            log(fmt::format("maximise the window{}", describe(state)));
            ++sizes.maximised;
            awaitWindowManager(window, [&] { window.showMaximized(); });
        } else if (kind < 0.4) {
            const bool byMenu = random_.chance(0.7);
            log(fmt::format("{} Enter Full Screen{}", byMenu ? "View >" : "F11", describe(state)));
            ++sizes.fullScreen;
            awaitWindowManager(window, [&] { toggleFullScreen(window, byMenu); });
            wait(random_.integer(200, 2000));
            log(fmt::format("{} Exit Full Screen{}", byMenu ? "View >" : "F11", describe(pauseState(window))));
            awaitWindowManager(window, [&] { toggleFullScreen(window, byMenu); });
            // Under a busy window manager an answer can come too late and leave the window full screen; the game
            // plays on at that size, and the report says how often.
            sizes.leftFullScreen += window.isFullScreen();
        } else if (!window.isFullScreen()) {
            if (window.isMaximized())
                awaitWindowManager(window, [&] { window.showNormal(); });
            const QSize least = window.minimumSize();
            const double pick = random_.unit();
            const QSize size = pick < 0.2   ? least
                               : pick < 0.4 ? screen
                                            : QSize(static_cast<int>(random_.integer(least.width(), screen.width())),
                                                    static_cast<int>(random_.integer(least.height(), screen.height())));
            log(fmt::format("resize the window to {}x{}{}", size.width(), size.height(), describe(state)));
            sizes.least += size == least;
            sizes.whole += size == screen;
            sizes.odd += size.width() % 2 == 1 || size.height() % 2 == 1;
            ++sizes.resized;
            ASSERT_NO_FATAL_FAILURE(test::resizeWindow(window, size)) << report();
        }
        wait(random_.integer(100, 1000));
    }

    /// Changes the window's state and waits for the window manager to answer with a new size. The window takes a
    /// state at once and the window manager answers in its own time; a person goes on once it has, and an answer that
    /// came after the next change would undo that change.
    static void awaitWindowManager(EditorPlaytestWindow& window, const std::function<void()>& change)
    {
        const QSize before = window.size();
        change();
        // A window manager may leave the size as it was, as it does for a window that is maximised already.
        constexpr int patience = 5000;
        static_cast<void>(QTest::qWaitFor([&] { return window.size() != before; }, patience));
        test::flushEvents();
    }

    /// By the View menu's item, as a person picks it, or by its key.
    static void toggleFullScreen(EditorPlaytestWindow& window, bool byMenu)
    {
        if (!byMenu)
            return QTest::keyClick(&window, Qt::Key_F11);
        ui::refresh(&window);
        for (QAction* title : window.findChild<QMenuBar*>()->actions()) {
            if (title->text() == "View")
                return title->menu()->actions().front()->trigger();
        }
        FAIL() << "no View menu";
    }

    static std::string describe(const WindowSizeCounts& sizes)
    {
        return fmt::format("{} window size changes ({} while playing, {} paused, {} during a message; {} maximised, {} "
                           "full screen and back ({} left full screen), {} resized: {} to the least size, {} to the "
                           "screen's, {} odd)",
                           sizes.changes, sizes.playing, sizes.paused, sizes.duringMessage, sizes.maximised,
                           sizes.fullScreen, sizes.leftFullScreen, sizes.resized, sizes.least, sizes.whole, sizes.odd);
    }

    /// Escape, unless the menu is up already, then a look at the pause menu and, now and then, its restart,
    /// settings or quit, with the confirmation answered or declined. Mostly it is left again by Escape.
    void pauseMenu(EditorPlaytestWindow& window, bool opens = true)
    {
        if (opens) {
            ++counts_.pauses;
            press(window, escapeKey, 80);
        }
        // Late in a session a person leaves the game paused for a while, and comes back to it.
        const bool later = playsALaterAttempt(window);
        if (opens && random_.chance(later ? 0.3 : 0.02)) {
            ++counts_.longPauses;
            counts_.longPausesLater += later;
            idle(window, random_.integer(5000, 7000));
        } else {
            wait(random_.integer(100, 700));
        }
        // Escape does not close the menu, but a person tries it.
        if (random_.chance(0.2))
            press(window, escapeKey, 80);
        // Resume, restart, settings, quit; a person quits less often than the others.
        const PauseEntry entry = random_.chance(0.45) ? PauseEntry::resume
                                 : random_.chance(0.2)
                                     ? PauseEntry::quit
                                     : random_.pick(std::array{PauseEntry::restart, PauseEntry::config});
        choosePauseEntry(window, entry, opens, random_.chance(0.7));
    }

    /// The pause menu's entries, from the top.
    enum class PauseEntry { resume, restart, config, quit };

    /// Chooses an entry of the pause menu, whose focus is on RESUME when it opens, and answers the confirmation that a
    /// restart or a quit asks for: its confirming choice stands above CANCEL, which has the focus.
    void choosePauseEntry(EditorPlaytestWindow& window, PauseEntry entry, bool fromResume, bool confirms)
    {
        constexpr SoakKey up{Qt::Key_Up, KEY_UP, "Up"};
        constexpr SoakKey down{Qt::Key_Down, KEY_DOWN, "Down"};
        if (!fromResume) {
            for (int step = 0; step < 3; ++step)
                press(window, up, 80);
        }
        for (int step = 0; step < std::to_underlying(entry); ++step)
            press(window, down, 80);
        press(window, returnKey, 80);
        if (entry != PauseEntry::restart && entry != PauseEntry::quit)
            return;
        wait(random_.integer(50, 800));
        if (!confirms)
            return press(window, random_.chance(0.5) ? escapeKey : returnKey, 80);
        press(window, up, 80);
        press(window, returnKey, 80);
        counts_.restarts += entry == PauseEntry::restart;
        counts_.quits += entry == PauseEntry::quit;
    }

    /// Keys held together for a moment, as a person drives, turns and fires.
    void burst(EditorPlaytestWindow& window, std::int64_t shortest = 60, std::int64_t longest = 900)
    {
        std::vector<SoakKey> held;
        for (const SoakKey& key : driveKeys) {
            if (random_.chance(0.35))
                held.push_back(key);
        }
        if (held.empty())
            held.push_back(driveKeys[0]);
        std::string names;
        for (const SoakKey& key : held)
            names += std::string(names.empty() ? "" : "+") + key.name;
        const std::int64_t milliseconds = random_.integer(shortest, longest);
        log(fmt::format("hold {} for {} ms", names, milliseconds));
        for (const SoakKey& key : held)
            send(window, key, QEvent::KeyPress);
        wait(milliseconds);
        for (const SoakKey& key : held)
            send(window, key, QEvent::KeyRelease);
    }

    void press(EditorPlaytestWindow& window, const SoakKey& key, std::int64_t milliseconds)
    {
        log(fmt::format("press {}{}", key.name, describe(pauseState(window))));
        send(window, key, QEvent::KeyPress);
        wait(milliseconds);
        send(window, key, QEvent::KeyRelease);
        wait(30);
    }

    static void send(EditorPlaytestWindow& window, const SoakKey& key, QEvent::Type type)
    {
        MetalSceneView* view = window.sceneView();
        if (!view)
            return;
        constexpr quint32 scanCodeOffset = 8;
        QKeyEvent event(type, key.key, Qt::NoModifier, key.scanCode + scanCodeOffset, 0, 0);
        QApplication::sendEvent(view, &event);
    }

    /// Lets the game run, drawing and sounding, as the time passes.
    static void wait(std::int64_t milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    /// The level being played in the window, if one is shown.
    static std::shared_ptr<GameScene> shownLevel(EditorPlaytestWindow& window)
    {
        const ScenePresentation* shown = presentation(window);
        return shown ? std::dynamic_pointer_cast<GameScene>(shown->contentScene()) : nullptr;
    }

    /// Whether the window plays the fourth or a later attempt of a session started from the main menu.
    bool playsALaterAttempt(EditorPlaytestWindow& window) const
    {
        const auto found = tracks_.find(&window);
        return found != tracks_.end() && found->second.fromMainMenu && found->second.attempts >= 4;
    }

    /// Follows each session's phase and levels, to count the attempts, the deaths and the retries after them.
    void observe()
    {
        const auto open = windows_.windows();
        std::erase_if(tracks_, [&](const auto& entry) { return std::ranges::find(open, entry.first) == open.end(); });
        for (EditorPlaytestWindow* window : open) {
            Track& track = tracks_[window];
            const auto current = session(*window);
            if (current != track.session.lock()) {
                track.session = current;
                track.attempts = 0;
            }
            const auto phase = current ? std::optional(current->phase()) : std::nullopt;
            const bool inDeathRun = deathRun_ && deathRun_->window == window;
            if (phase == CampaignSession::Phase::gameOver && track.phase != phase) {
                ++counts_.deaths;
                counts_.deathRunDeaths += inDeathRun;
                if (inDeathRun)
                    ++deathRun_->deaths;
                log("GAME OVER");
            }
            if (track.phase == CampaignSession::Phase::gameOver && phase == CampaignSession::Phase::playing) {
                ++counts_.retries;
                counts_.deathRunRetries += inDeathRun;
                log("retry");
            }
            track.phase = phase;
            if (const auto level = current ? shownLevel(*window) : nullptr; level && level != track.level.lock()) {
                track.level = level;
                ++track.attempts;
                ++counts_.attempts;
                counts_.laterAttempts += playsALaterAttempt(*window);
                counts_.mostAttempts = std::max(counts_.mostAttempts, track.attempts);
                log(fmt::format("attempt {} of this session", track.attempts));
            }
        }
    }

    /// What is known of a window's play: a session is one play-through, from its first screen to the window's close or
    /// a quit to the menu.
    struct Track {
        bool fromMainMenu = false;
        std::weak_ptr<CampaignSession> session;
        std::optional<CampaignSession::Phase> phase;
        std::weak_ptr<GameScene> level;
        std::size_t attempts = 0;
    };

    /// A run of deaths under way, in its window, until the window's session has had this many attempts and the run
    /// three deaths at least.
    struct DeathRun {
        EditorPlaytestWindow* window = nullptr;
        std::size_t attempts = 0;
        std::size_t deaths = 0;
        /// The attempt whose pause was last left alone, if any was.
        std::size_t longPauseAttempt = 0;
        std::size_t longPauses = 0;
        /// Whether the tank was driven, or left standing, since the last pause.
        bool drove = false;
    };

    RandomGenerator random_;
    EditorPlaytestWindows& windows_;
    const VexmoorMapDocument& document_;
    const test::ChangingDevices& devices_;
    std::deque<std::string> history_;
    std::map<const EditorPlaytestWindow*, Track> tracks_;
    std::optional<DeathRun> deathRun_;
    Counts counts_;
    bool tracing_ = test::environmentNumber("VXM_SOAK_TRACE", 0) != 0;
    QElapsedTimer clock_ = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
};

TEST(PlaySessionSoakTest, ALongSessionOfPlayTestsNeverStopsTheEditor)
{
    const std::uint64_t steps = test::environmentNumber("VXM_SOAK_ITERATIONS", 200);
    const std::uint64_t seed = test::environmentNumber("VXM_SOAK_SEED", 1);
    const test::PrivateTemporaryFolder temporary;
    const VexmoorMapDocument document = soakDocument();
    EditorPlaytestRegistry registry;
    test::ChangingDevices devices;
    EditorPlaytestServices services = test::soundedPlaytestServices(&devices);
    services.makeMenuBar = playtestMenuBar;
    EditorPlaytestWindows windows{std::move(services), registry};

    PlaySession session(seed, windows, document, devices);
    session.run(steps);
    std::cout << fmt::format("seed {}, {} steps: {}\n", seed, steps, session.report()) << std::flush;
    // Each run plays at least one run of deaths to the session's fourth attempt and on.
    const PlaySession::Counts& counts = session.counts();
    EXPECT_GE(counts.deathRunsLater, 1U);
    EXPECT_GE(counts.deathRunDeaths, 3U);
    EXPECT_GE(counts.deathRunRetries, 3U);
    EXPECT_GE(counts.deathRunLongPauses, 1U);
    EXPECT_GE(counts.mostAttempts, 4U);
    EXPECT_EQ(temporary.copies(), 0);
    EXPECT_TRUE(registry.configurations().empty());
}

}  // namespace
}  // namespace vxm
