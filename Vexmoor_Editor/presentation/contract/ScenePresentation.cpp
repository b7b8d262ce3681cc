#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"

#include "Platform/base/Fatal.h"
#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/contract/SceneProtocols.h"

namespace vxm {
namespace {

bool isRendererOnly(const Scene* scene)
{
    return !dynamic_cast<const PresentedSceneLifecycle*>(scene) &&
           !dynamic_cast<const PresentationActivityReceiving*>(scene) &&
           !dynamic_cast<const PresentationRendererPreparationProviding*>(scene);
}

}  // namespace

ScenePresentation::ScenePresentation(std::shared_ptr<Scene> contentScene, std::shared_ptr<Scene> gameplayTerrainScene,
                                     std::shared_ptr<Scene> overlayScene,
                                     std::shared_ptr<Scene> supplementalOverlayScene, ScenePresentationEffect effect,
                                     ScenePresentationRasterization rasterization)
    : content_(std::move(contentScene)),
      terrain_(std::move(gameplayTerrainScene)),
      overlay_(std::move(overlayScene)),
      supplementalOverlay_(std::move(supplementalOverlayScene)),
      effect_(effect),
      rasterization_(rasterization)
{
    require(content_ != nullptr, "A scene presentation requires a content scene");
    require(overlay_ != content_, "A scene presentation cannot use the content scene as its overlay scene");
    if (const auto& extra = supplementalOverlay_) {
        require(overlay_ && extra != content_ && extra != terrain_ && extra != overlay_ && isRendererOnly(extra.get()),
                "A supplemental overlay must be a distinct renderer-only scene owned by its primary overlay");
    }
    if (terrain_) {
        require(terrain_ != content_ && terrain_ != overlay_,
                "A scene presentation must use a distinct gameplay terrain scene");
        require(effect_ == ScenePresentationEffect::gameplay(),
                "A gameplay terrain scene requires the gameplay presentation effect");
    }
}

ScenePresentation::ScenePresentation(std::shared_ptr<Scene> contentScene, ScenePresentationEffect effect,
                                     ScenePresentationRasterization rasterization)
    : ScenePresentation(std::move(contentScene), nullptr, nullptr, nullptr, effect, rasterization)
{
}

}  // namespace vxm
