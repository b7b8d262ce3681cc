#pragma once

#include "Platform/base/Uuid.h"

#include <functional>
#include <memory>

namespace vxm {

class Scene;

/// The music that should play while a presentation is shown.
struct PresentationSoundtrackIntent {
    enum class Kind { gameplayMusic, menuMusic, silent };

    Kind kind = Kind::silent;
    /// Only for gameplay music.
    Uuid levelID;

    static PresentationSoundtrackIntent gameplayMusic(const Uuid& levelID) { return {Kind::gameplayMusic, levelID}; }
    static PresentationSoundtrackIntent menuMusic() { return {Kind::menuMusic, {}}; }
    static PresentationSoundtrackIntent silent() { return {}; }

    bool operator==(const PresentationSoundtrackIntent&) const = default;
};

/// How strongly a picture is made to look like a tube's.
struct CRTPostProcessConfiguration {
    float glowIntensity = 0;
    float scanlineDepth = 0;
    float vignetteIntensity = 0;

    bool operator==(const CRTPostProcessConfiguration&) const = default;
};

/// The post-processing of a presentation's content.
struct ScenePresentationEffect {
    enum class Kind { crt, none, gameplay };

    Kind kind = Kind::none;
    /// Only for the CRT effect.
    CRTPostProcessConfiguration configuration;

    static ScenePresentationEffect crt(const CRTPostProcessConfiguration& look) { return {Kind::crt, look}; }
    static ScenePresentationEffect none() { return {}; }
    static ScenePresentationEffect gameplay() { return {Kind::gameplay, {}}; }

    bool operator==(const ScenePresentationEffect&) const = default;
};

/// Whether content is drawn at the drawable's size, or at twice its scene's size and then scaled.
enum class ScenePresentationRasterization { native, reference };

/// The scenes of one screen, from the bottom up, and how they reach the drawable. Overlays are never post-processed.
class ScenePresentation {
public:
    /// Only the content is required. The supplemental overlay is merely updated and drawn, right after the overlay.
    ScenePresentation(std::shared_ptr<Scene> contentScene, std::shared_ptr<Scene> gameplayTerrainScene,
                      std::shared_ptr<Scene> overlayScene, std::shared_ptr<Scene> supplementalOverlayScene,
                      ScenePresentationEffect effect, ScenePresentationRasterization rasterization);

    /// A presentation of one scene.
    ScenePresentation(std::shared_ptr<Scene> contentScene, ScenePresentationEffect effect,
                      ScenePresentationRasterization rasterization = ScenePresentationRasterization::native);

    const std::shared_ptr<Scene>& contentScene() const { return content_; }
    const std::shared_ptr<Scene>& gameplayTerrainScene() const { return terrain_; }
    const std::shared_ptr<Scene>& overlayScene() const { return overlay_; }
    const std::shared_ptr<Scene>& supplementalOverlayScene() const { return supplementalOverlay_; }
    const ScenePresentationEffect& effect() const { return effect_; }
    ScenePresentationRasterization rasterization() const { return rasterization_; }

private:
    std::shared_ptr<Scene> content_;
    std::shared_ptr<Scene> terrain_;
    std::shared_ptr<Scene> overlay_;
    std::shared_ptr<Scene> supplementalOverlay_;
    ScenePresentationEffect effect_;
    ScenePresentationRasterization rasterization_;
};

/// Asks for the next screen.
struct ScenePresentationRequest {
    PresentationSoundtrackIntent soundtrackIntent;
    /// Runs at once when nothing is shown, and otherwise in mid hand-off, after the old scenes have ended.
    std::function<ScenePresentation()> makePresentation;
};

/// A scene that knows how it is to be presented.
class ScenePresentationProviding {
public:
    virtual ~ScenePresentationProviding() = default;
    virtual ScenePresentation scenePresentation() = 0;
};

/// Shows one screen after another.
class ScenePresenting {
public:
    virtual ~ScenePresenting() = default;

    /// Releases the pointers and keys first. There can be no other request until this one's hand-off is over.
    virtual void present(ScenePresentationRequest request) = 0;
    /// True from a request that had to wait until its hand-off is over.
    virtual bool isChangingPresentation() const = 0;
    virtual void releaseActivePointers() = 0;
    virtual void releasePressedKeys() = 0;
};

enum class PresentationPauseReason { applicationInactive, windowInactive };

}  // namespace vxm
