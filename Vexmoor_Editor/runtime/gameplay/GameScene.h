#pragma once

#include "Platform/base/Random.h"
#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"
#include "Vexmoor_Editor/presentation/contract/SceneProtocols.h"
#include "Vexmoor_Editor/presentation/crt/MenuInput.h"
#include "Vexmoor_Editor/runtime/gameplay/FrameHandshake.h"
#include "Vexmoor_Editor/runtime/gameplay/GameplayCamera.h"
#include "Vexmoor_Editor/runtime/gameplay/LevelPlayDelegate.h"
#include "Vexmoor_Editor/runtime/gameplay/PerformanceHooks.h"
#include "Vexmoor_Editor/runtime/gameplay/ScreenGlitch.h"
#include "Vexmoor_Editor/runtime/overlay/GameOverlayDelegate.h"

namespace vxm {

class GameOverlayScene;
class GameplayHost;
class LevelPlay;

/// The scene that plays one attempt at a level, between the renderer, the overlay and the rules in `LevelPlay`.
/// It serves one presentation; a restart makes a new scene.
class GameScene final : public Scene,
                        public ScenePresentationProviding,
                        public PresentedSceneLifecycle,
                        public PresentationKeyboardReceiving,
                        public PresentationActivityReceiving,
                        public PresentationActiveTimeReceiving,
                        public PresentationFrameTimeReceiving,
                        public PresentationRenderFrameContextReceiving,
                        public PresentationContentUpdateProviding,
                        public PresentationRendererPreparationProviding,
                        public GameplayPostProcessProviding,
                        public GameplayLineOfSightProviding,
                        public GameplayEmissiveProjectionProviding,
                        public GameplayMusicMixProviding,
                        public GameOverlayDelegate,
                        private LevelPlayDelegate {
public:
    /// The host's current level is built when the presentation begins. The same generator and input play the same.
    static std::shared_ptr<GameScene> make(std::shared_ptr<GameplayHost> host,
                                           RandomGenerator generator = RandomGenerator::seededBySystem());
    /// Prefer `make`: the scene must be shared.
    GameScene(std::shared_ptr<GameplayHost> host, RandomGenerator generator);
    ~GameScene() override;

    /// Made on first use, which needs the campaign's terminal font to be the active one.
    const std::shared_ptr<GameOverlayScene>& overlayScene();
    /// Only once the presentation has begun.
    const LevelPlay& play() const;
    /// Zero until the first movement or shot.
    double attemptElapsedTime() const;
    PerformanceHooks& performanceHooks() { return hooks_; }

    ScenePresentation scenePresentation() override;
    void beginPresentation(const PresentationMetrics& metrics) override;
    void updatePresentationMetrics(const PresentationMetrics& metrics) override;
    void endPresentation() override;
    void presentationActivityDidChange(bool isActive) override;
    void receiveKey(const std::optional<PresentationKeyEvent>& event) override;

    // What the renderer announces before an update.
    void setRasterScale(Size scale) override { camera_.setRasterScale(scale); }
    void advancePostProcessClock(double frameTime) override { glitch_.advancePostProcessClock(frameTime); }
    void receiveActiveElapsedTime(double elapsed) override { handshake_.receiveActiveElapsedTime(elapsed); }
    void receiveRenderFrameContext(std::uint64_t frameID) override { handshake_.receiveRenderFrameContext(frameID); }
    bool allowsContentUpdate() const override;
    bool requiresRendererPreparation() const override;
    void beginRendererPreparation() override;

    void update(double currentTime) override;
    void didSimulatePhysics() override;
    void didFinishUpdate() override;

    // What it reads afterwards.
    Size gameplayVisibleSize() const override { return camera_.gameplayVisibleSize(); }
    Point exactGameplayCameraTranslation() const override { return camera_.exactTranslation(); }
    GamePostProcess postProcess() const override { return glitch_.postProcess(); }
    Node& worldRoot() const override { return *layers_.worldRoot; }
    Node& terrainProjectionWorldRoot() const override { return *layers_.terrainProjectionWorldRoot; }
    Node& visibilityCropNode() const override { return *layers_.visibilityCropNode; }
    Node& keyWallMotifContainer() const override { return *layers_.keyWallMotifContainer; }
    void emissiveProjection() const override { layers_.verifyCategories(); }
    GameplayLineOfSightState lineOfSightSnapshot() const override;
    GameplayMusicMix gameplayMusicMix() const override;

private:
    void gameplayDidPause() override;
    void gameplayDidResume() override;
    void abandonAttempt(PauseConfirmationIntent intent) override;

    DriveInput readDriveInput() override;
    void presentManagerMessage(const std::string& text) override;

    void setUpScene();
    void receiveContact(const PhysicsContact& contact);
    void updateHardwareInputOwnership(const DriveInput& input);
    void refreshOverlay();

    std::shared_ptr<GameplayHost> host_;
    RandomGenerator generator_;
    WorldLayers layers_{*this};
    GameplayCamera camera_{*this, layers_};
    FrameHandshake handshake_;
    ScreenGlitch glitch_;
    PerformanceHooks hooks_;
    PressedKeys pressedKeys_;
    std::shared_ptr<GameOverlayScene> overlay_;
    std::unique_ptr<LevelPlay> play_;
    bool isPresented_ = false;
    bool pauseTransitionIsPending_ = false;
    bool hardwareGameplayInputWasActive_ = false;
};

}  // namespace vxm
