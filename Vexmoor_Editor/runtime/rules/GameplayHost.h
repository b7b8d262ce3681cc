#pragma once

#include "Vexmoor_Editor/presentation/contract/FeedbackPreferences.h"
#include "Vexmoor_Editor/presentation/contract/RenderQualityPreferences.h"
#include "Vexmoor_Editor/presentation/contract/SoundPlaying.h"
#include "Vexmoor_Editor/resources/PreparedCampaign.h"
#include "Vexmoor_Editor/runtime/rules/LevelAttemptResult.h"
#include "Vexmoor_Editor/runtime/rules/PlayerStats.h"

#include <memory>
#include <string>

namespace vxm {

/// The sound players and preferences that the game's scenes share. None is null.
struct GameServices {
    std::shared_ptr<InterfaceSoundPlaying> interfaceSoundPlayer;
    std::shared_ptr<GameplaySoundPlaying> gameplaySoundPlayer;
    std::shared_ptr<MobSoundPlaying> mobSoundPlayer;
    std::shared_ptr<FeedbackPreferencesEditing> feedbackPreferences;
    std::shared_ptr<RenderQualityPreferencesEditing> renderQualityPreferences;
};

/// The play-through, as an attempt at one of its levels sees it. The gameplay scene holds its host strongly.
///
/// The level, the stats and the committed time move on as soon as an outcome is reported, while the scene that reported
/// it is still being drawn: a scene copies them when it sets up.
class GameplayHost {
public:
    virtual ~GameplayHost() = default;

    virtual const PreparedCampaignPtr& campaign() const = 0;
    virtual const GameServices& services() const = 0;
    virtual std::size_t currentLevelIndex() const = 0;
    /// Lives as long as the campaign.
    const MapLevel& currentLevel() const { return campaign()->map.levels[currentLevelIndex()]; }
    virtual const PlayerStats& playerStats() const = 0;
    /// The seconds that the completed levels took; below `CampaignClock::window`.
    virtual double campaignElapsedTime() const = 0;

    // How an attempt ends. A report that comes too late is ignored.

    /// The result's time must end before midnight.
    virtual void levelCompleted(const LevelAttemptResult& result) = 0;
    virtual void presentGameOverAfterDeath() = 0;
    /// The campaign clock ran out.
    virtual void presentGameOver() = 0;
    virtual void restartCurrentLevel() = 0;
    virtual void abandonAttempt() = 0;

    /// Logs something that the level's designer should know of.
    virtual void logGameplayError(const std::string& text) = 0;
};

}  // namespace vxm
