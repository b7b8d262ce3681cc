#pragma once

#include "Platform/base/Signal.h"
#include "Vexmoor_Editor/editor/playtest/EditorPlaytestRegistry.h"
#include "Vexmoor_Editor/frontend/game/GameStart.h"
#include "Vexmoor_Editor/presentation/contract/PresentationFeedback.h"

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

namespace vxm {

class AboutURLOpening;
class SceneHost;

/// What every play-test window's game is given by the application.
struct EditorPlaytestServices {
    /// The sound system for one window's game of this campaign.
    std::function<PresentationFeedbackFactory(const PreparedCampaignPtr& campaign)> makeFeedback;
    /// Opens the About screen's links.
    std::shared_ptr<AboutURLOpening> aboutURLOpener;
    /// The application's menu bar for a window, which shows the window's Close; a window has none when this is empty.
    std::function<QMenuBar*(QWidget& window, QAction& close)> makeMenuBar;
};

/// The state of one play-test window without its widgets: the game it runs in its scene view, what its controls show,
/// and its private preferences, none of which reach the user's settings.
///
/// Make it with `std::make_shared`. The session, the flow and the scenes call it on the main thread; once it is gone
/// their handlers do nothing.
class EditorPlaytestController final : public std::enable_shared_from_this<EditorPlaytestController> {
public:
    using Configuration = EditorPlaytestRegistry::Configuration;

    EditorPlaytestController(Configuration configuration, EditorPlaytestServices services);
    ~EditorPlaytestController();

    const Configuration& configuration() const { return configuration_; }
    /// Of the level being played, counted in the document that the play-test came from, from 1.
    Int levelNumber() const { return static_cast<Int>(configuration_.numbering.documentIndex(levelIndex_)) + 1; }
    /// "Level 3" for the document's third level, whichever level the play-test's own campaign begins with.
    std::string levelLabel() const { return configuration_.numbering.label(levelIndex_); }

    bool showsPhysics() const { return showsPhysics_; }
    void setShowsPhysics(bool showsPhysics);
    bool showsPerformance() const { return showsPerformance_; }
    void setShowsPerformance(bool showsPerformance);

    /// What gameplay reported as errors, oldest first.
    const std::vector<std::string>& runtimeDiagnostics() const { return runtimeDiagnostics_; }
    void clearRuntimeDiagnostics();

    // The game. While attached to a view, a direct play-test has a session and a main-menu one a flow.

    /// Attaches to a view that no other play-test has used, and starts the game in it. Ignored while attached.
    void start(const std::shared_ptr<SceneHost>& view);
    /// Ends the game, when `view` is the attached one.
    void stop(const SceneHost& view);
    bool isAttached() const { return !view_.expired(); }
    const std::shared_ptr<CampaignSession>& session() const { return session_; }
    const std::shared_ptr<CampaignFlow>& flow() const { return flow_; }
    const std::shared_ptr<InMemoryFeedbackPreferencesController>& feedbackPreferences() const
    {
        return feedbackPreferences_;
    }
    const std::shared_ptr<InMemoryRenderQualityPreferencesController>& renderQualityPreferences() const
    {
        return renderQualityPreferences_;
    }

    // The controls. Each checks its conditions again, and ignores a press during a hand-off between two screens.

    bool canRestart() const;
    void restart();
    bool canStepLevel(Int offset) const;
    void showPreviousLevel() { stepLevel(-1); }
    void showNextLevel() { stepLevel(1); }
    void stepLevel(Int offset);

    /// Whenever what the controls show may have changed: a property, the level, or the session's phase.
    Signal<> changed;

private:
    void startDirect(const CampaignStartMode& mode, const std::shared_ptr<SceneHost>& view);
    void startMainMenu(const std::shared_ptr<SceneHost>& view);
    void detach();
    /// What both runtimes start from, with the diagnostics of an earlier game cleared.
    GameHosting beginGame(const std::shared_ptr<SceneHost>& view);
    void handleSessionEvent(const CampaignSessionEvent& event);
    void restartAbandonedAttempt();
    void recordRuntimeDiagnostic(const std::string& text);
    void applyPhysicsOverlay();
    void applyPerformanceOverlay();
    /// True, with the blocked menu music resumed, when a control may act now.
    bool acceptControlPress();
    /// Within the play-test's own campaign.
    std::size_t levelIndex(const Uuid& levelID) const;

    Configuration configuration_;
    EditorPlaytestServices services_;
    /// Within the play-test's own campaign.
    std::size_t levelIndex_ = 0;
    bool showsPhysics_ = false;
    bool showsPerformance_ = true;
    std::vector<std::string> runtimeDiagnostics_;
    std::weak_ptr<SceneHost> view_;
    std::shared_ptr<CampaignSession> session_;
    Subscription sessionSubscription_;
    std::shared_ptr<CampaignFlow> flow_;
    const std::shared_ptr<InMemoryFeedbackPreferencesController> feedbackPreferences_;
    std::shared_ptr<InMemoryRenderQualityPreferencesController> renderQualityPreferences_;
};

}  // namespace vxm
