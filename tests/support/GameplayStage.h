#pragma once

#include "Vexmoor_Editor/runtime/gameplay/GameScene.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelPlay.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeTrack.h"
#include "tests/support/MenuStage.h"

namespace vxm::test {

/// The campaign around an attempt.
struct GameplaySetup {
    std::size_t levelIndex = 0;
    UpgradeSet upgrades{};
    double campaignElapsedTime = 0;
    std::uint64_t seed = 1;
};

/// Keeps the sounds that gameplay played.
struct GameplaySoundLog : GameplaySoundPlaying, MobSoundPlaying {
    void playGameplaySound(const GameplaySound& sound) override { sounds.push_back(sound); }
    void playMobCue(const MobSoundCue& cue) override { cues.push_back(cue); }

    std::vector<GameplaySound> sounds;
    std::vector<MobSoundCue> cues;
};

/// A host that only notes what it is told.
class RecordingGameplayHost final : public GameplayHost {
public:
    RecordingGameplayHost(PreparedCampaignPtr campaign, const GameplaySetup& setup);

    const PreparedCampaignPtr& campaign() const override { return campaign_; }
    const GameServices& services() const override { return services_; }
    std::size_t currentLevelIndex() const override { return setup_.levelIndex; }
    const PlayerStats& playerStats() const override { return stats_; }
    double campaignElapsedTime() const override { return setup_.campaignElapsedTime; }

    void levelCompleted(const LevelAttemptResult& attemptResult) override;
    void presentGameOverAfterDeath() override { outcomes.emplace_back("death"); }
    void presentGameOver() override { outcomes.emplace_back("midnight"); }
    void restartCurrentLevel() override { outcomes.emplace_back("restart"); }
    void abandonAttempt() override { outcomes.emplace_back("quit"); }
    void logGameplayError(const std::string& text) override { errors.push_back(text); }

    std::vector<std::string> outcomes;
    std::optional<LevelAttemptResult> result;
    std::vector<std::string> errors;
    const std::shared_ptr<GameplaySoundLog> audio = std::make_shared<GameplaySoundLog>();

private:
    PreparedCampaignPtr campaign_;
    GameplaySetup setup_;
    PlayerStats stats_;
    GameServices services_;
};

/// A stage that shows one attempt, with its overlay, from the moment it has been set up.
class GameplayStage : public MenuStage {
public:
    explicit GameplayStage(const PreparedCampaignPtr& campaign, const GameplaySetup& setup = {});

    const LevelPlay& play() const { return scene->play(); }
    const PlayerTank& tank() const { return play().combatants().tank; }
    const PlayerShield& shield() const { return play().combatants().shield; }
    const EnemyRoster& enemies() const { return play().combatants().enemies; }
    const MapGrid& grid() const { return play().world().grid(); }
    MapCell tankCell() const { return grid().gridPosition(tank().position()); }
    /// In the world and in the order of creation.
    std::vector<NodePtr> bullets() const;

    void assemble();
    /// Assembles the tank and starts the clock. The frame that starts it moves nothing.
    void start();
    /// Steers by this from now on, instead of the devices.
    void drive(std::function<DriveInput()> provider);
    /// Full throttle towards a point.
    DriveInput towards(Point point) const;

    const std::shared_ptr<RecordingGameplayHost> session;
    const std::shared_ptr<GameScene> scene;
};

}  // namespace vxm::test
