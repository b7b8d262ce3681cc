#include "Vexmoor_Editor/editor/playtest/EditorPlaytestWindow.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/presentation/view/Letterbox.h"
#include "Vexmoor_Editor/presentation/view/MetalSceneView.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>

#include <fmt/format.h>

namespace vxm {
namespace {

constexpr QSize gameMinimumSize{1280, 720};
constexpr QSize defaultWindowSize{1280, 780};
constexpr int diagnosticsListHeight = 180;

/// The controls play the game; the keyboard stays with it.
ui::View unfocusable(ui::View view)
{
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

std::string joinedDiagnostics(const std::vector<std::string>& diagnostics)
{
    std::string text;
    for (const std::string& diagnostic : diagnostics) {
        if (!text.empty())
            text += "\n\n";
        text += diagnostic;
    }
    return text;
}

}  // namespace

PlaytestWindowSizing playtestWindowSizing(QSize room, QSize rest)
{
    const QSize game = letterboxedFitting(gameMinimumSize, room, rest);
    const QSize least(std::max(game.width(), rest.width()), game.height() + rest.height());
    if (game == gameMinimumSize)
        return {game, defaultWindowSize.expandedTo(least).boundedTo(room)};
    return {game, least};
}

EditorPlaytestWindow::EditorPlaytestWindow(std::optional<Uuid> token, EditorPlaytestRegistry& registry,
                                           const EditorPlaytestServices& services)
    : token_(token), registry_(registry)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("level-playtest");
    setWindowRole("level-playtest");
    std::optional<EditorPlaytestRegistry::Configuration> configuration;
    if (token_)
        configuration = registry_.configuration(*token_);

    if (configuration) {
        controller_ = std::make_shared<EditorPlaytestController>(std::move(*configuration), services);
        setWindowTitle(QString::fromStdString(controller_->configuration().title));
        ui::setContent(this, makePlaytestContent());
        controllerSubscription_ = controller_->changed.observe([this] { scheduleSettle(); });
        pauseSubscription_ = sceneView_->host()->pausedChanged.observe([this](bool isPaused) {
            if (!isPaused)
                startGameIfReady();
        });
        sceneView_->whenReadyToDraw([this] {
            canDraw_ = true;
            startGameIfReady();
        });
    } else {
        setWindowTitle("Level Playtest");
        ui::setContent(this, makeUnavailableContent());
    }

    auto* close = new QAction("Close", this);
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    if (services.makeMenuBar)
        layout()->setMenuBar(services.makeMenuBar(*this, *close));
    ui::refresh(this);
    // The diagnostics take room when they appear.
    if (game_)
        ui::onRefresh(this, [this] { fitToScreen(); });
    fitToScreen();
}

void EditorPlaytestWindow::showOnScreen()
{
    // Left to itself, a window manager may put the play-test in a corner over the editor.
    ui::showFitted(*this, [this] {
        fitToScreen();
        isFitted_ = true;
    });
}

void EditorPlaytestWindow::fitToScreen()
{
    const QSize room = ui::roomOnScreen(*this);
    if (!game_) {
        resize(defaultWindowSize.boundedTo(room).expandedTo(minimumSizeHint()));
        return;
    }
    const int restHeight = layout()->totalMinimumSize().height() - game_->minimumHeight();
    const PlaytestWindowSizing sizing =
        playtestWindowSizing(room, QSize(controlBar_->minimumSizeHint().width(), restHeight));
    if (game_->minimumSize() != sizing.gameMinimum) {
        game_->setMinimumSize(sizing.gameMinimum);
        // The game accepts the smaller view: it is the largest that the screen has room for.
        PresentationGeometryProfile profile = PresentationGeometryProfile::editorPlaytest();
        profile.minimumViewSize = profile.minimumUsableSize = {static_cast<double>(sizing.gameMinimum.width()),
                                                               static_cast<double>(sizing.gameMinimum.height())};
        sceneView_->host()->setPresentationGeometryProfile(std::move(profile));
        // The layouts between the game and the window hear of the change by posted requests; the window's least size
        // must follow now, before it is resized.
        for (QWidget* widget = game_; widget != this; widget = widget->parentWidget())
            widget->updateGeometry();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout()->activate();
    }
    // Full screen or maximised, the window manager holds the size, and gives back the one from before.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (!isFitted_)
        return resize(sizing.window);
    // Once fitted to its real frame, the window keeps the size that the user gives it, as far as the screen allows.
    // Back from full screen, it has that state at once, and its old size and place only once the window manager
    // answers: until then it has the screen's, which are not the user's, and a resize would keep that place.
    const QSize given = userSize_.isValid() ? userSize_ : size();
    if (const QSize bounded = given.boundedTo(room); bounded != given)
        resize(bounded);
}

void EditorPlaytestWindow::resizeEvent(QResizeEvent* event)
{
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        userSize_ = event->size();
    QWidget::resizeEvent(event);
}

EditorPlaytestWindow::~EditorPlaytestWindow()
{
    end();
}

void EditorPlaytestWindow::startGameIfReady()
{
    if (controller_ && canDraw_ && !sceneView_->host()->isPaused() && !controller_->isAttached())
        controller_->start(sceneView_->host());
}

void EditorPlaytestWindow::end()
{
    controllerSubscription_.reset();
    pauseSubscription_.reset();
    if (controller_ && sceneView_)
        controller_->stop(*sceneView_->host());
    controller_.reset();
    if (token_)
        registry_.removeConfiguration(*token_);
}

QWidget* EditorPlaytestWindow::makePlaytestContent()
{
    sceneView_ = new MetalSceneView;
    sceneView_->host()->setPresentationGeometryProfile(PresentationGeometryProfile::editorPlaytest());
    game_ = new Letterbox(sceneView_);
    game_->setMinimumSize(gameMinimumSize);

    ui::onRefresh(sceneView_, [this] {
        sceneView_->setShowsPhysics(controller_->showsPhysics());
        sceneView_->setShowsPerformanceStatistics(controller_->showsPerformance());
    });

    controlBar_ = makeControlBar();
    return ui::column({ui::View(game_).grow(), ui::divider(), makeDiagnostics(), controlBar_}, {.spacing = 0});
}

QWidget* EditorPlaytestWindow::makeDiagnostics()
{
    EditorPlaytestController& controller = *controller_;
    const ui::View header = ui::row(
        {ui::symbolLabel(
             "exclamationmark.triangle.fill",
             [&controller] { return fmt::format("Runtime Diagnostics ({})", controller.runtimeDiagnostics().size()); },
             ui::TextRole::body, ui::Tone::warning),
         ui::spacer(), unfocusable(ui::smallButton("Clear", [&controller] { controller.clearRuntimeDiagnostics(); }))},
        {.margins = ui::inset(10, 6)});

    const ui::View text = ui::paragraph([&controller] { return joinedDiagnostics(controller.runtimeDiagnostics()); },
                                        ui::TextRole::monospaced);
    if (auto* label = qobject_cast<QLabel*>(static_cast<QWidget*>(text))) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setContentsMargins(10, 10, 10, 10);
    }
    const ui::View list = ui::surface(ui::Surface::content, ui::scrolling(text)).height(diagnosticsListHeight);

    return ui::column({header, list, ui::divider()}, {.spacing = 0}).visibleIf([&controller] {
        return !controller.runtimeDiagnostics().empty();
    });
}

QWidget* EditorPlaytestWindow::makeControlBar()
{
    EditorPlaytestController& controller = *controller_;
    const bool isDirect = controller.configuration().runtime.kind == EditorPlaytestRuntime::Kind::direct;
    const bool hasSeveralLevels = controller.configuration().campaign->map.levels.size() > 1;

    std::vector<ui::View> children;
    if (isDirect) {
        if (hasSeveralLevels)
            children.push_back(unfocusable(ui::button("backward.end.fill", "Previous", [&controller] {
                                               controller.showPreviousLevel();
                                           }).enabledIf([&controller] { return controller.canStepLevel(-1); })));
        children.push_back(unfocusable(ui::button("arrow.counterclockwise", "Restart", [&controller] {
                                           controller.restart();
                                       }).enabledIf([&controller] {
                                             return controller.canRestart();
                                         }).help("Restart the level (Ctrl+R)")));
        if (hasSeveralLevels)
            children.push_back(unfocusable(ui::button("forward.end.fill", "Next", [&controller] {
                                               controller.showNextLevel();
                                           }).enabledIf([&controller] { return controller.canStepLevel(1); })));
        children.push_back(ui::verticalDivider().height(20));
        children.push_back(ui::label([&controller] { return controller.levelLabel(); }, ui::TextRole::headline));

        auto* restart = new QAction("Restart", this);
        restart->setShortcut(Qt::CTRL | Qt::Key_R);
        connect(restart, &QAction::triggered, this, [this, &controller] {
            if (controller.canRestart())
                ui::perform(this, [&controller] { controller.restart(); });
        });
        addAction(restart);
    }
    children.push_back(ui::spacer());
    children.push_back(unfocusable(
        ui::toggleButton("Physics", ui::binding([&controller] { return controller.showsPhysics(); },
                                                [&controller](bool isOn) { controller.setShowsPhysics(isOn); }))));
    children.push_back(unfocusable(ui::toggleButton(
        "Performance", ui::binding([&controller] { return controller.showsPerformance(); },
                                   [&controller](bool isOn) { controller.setShowsPerformance(isOn); }))));

    return ui::surface(ui::Surface::window, ui::row(children, {.spacing = 12, .margins = ui::inset(10)}));
}

QWidget* EditorPlaytestWindow::makeUnavailableContent()
{
    const ui::View notice = ui::emptyState(ui::EmptyState{
        .title = "Playtest Unavailable",
        .symbol = "play.slash",
        .description = "The editor snapshot for this playtest is no longer available. Start a new playtest from an "
                       "open campaign document.",
    });
    notice->setMinimumSize(640, 360);
    return notice;
}

void EditorPlaytestWindow::scheduleSettle()
{
    // The game reports from inside its frames and input; the bar follows once they are over.
    if (std::exchange(settleIsScheduled_, true))
        return;
    QTimer::singleShot(0, this, [this] {
        settleIsScheduled_ = false;
        ui::settle(this);
    });
}

}  // namespace vxm
