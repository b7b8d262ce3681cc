#include "Vexmoor_Editor/runtime/gameplay/GameplayCamera.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/contract/GameplayRasterGeometry.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

#include <utility>

namespace vxm {

Rect GameplayCamera::worldViewportSnapshot() const
{
    require(!visibleSize_.isEmpty(), "Gameplay world viewport requires a valid visible camera rectangle");
    return Rect::centered({-exactTranslation_.x, -exactTranslation_.y}, visibleSize_);
}

void GameplayCamera::setRasterScale(Size scale)
{
    if (!isFinitePositive(scale))
        fatal("Gameplay received an invalid raster scale " + text::describe(scale));
    pendingRasterScale_ = rasterScale_ == scale ? std::nullopt : std::optional(scale);
}

void GameplayCamera::applyPendingPresentationMetrics()
{
    if (!pendingMetrics_)
        return;
    visibleSize_ = GameplayPixelGrid(pendingMetrics_->drawableSize).logicalSize;
    pendingMetrics_.reset();
    scene_.setSize(GamePostProcess::sceneSize(visibleSize_));
    layers_.matchGeometry(scene_);
}

void GameplayCamera::applyPendingRasterScale()
{
    if (pendingRasterScale_)
        rasterScale_ = std::exchange(pendingRasterScale_, {});
    if (!rasterScale_) {
        placeWorldExactly();
        return;
    }
    const GameplayCameraRasterAlignment alignment =
        gameplayCameraRasterAlignment(exactTranslation_, *rasterScale_, scene_.size(), scene_.anchorPoint());
    layers_.setCameraTranslation(alignment.alignedTranslation);
}

void GameplayCamera::endPresentation()
{
    pendingMetrics_.reset();
    pendingRasterScale_.reset();
    rasterScale_.reset();
}

void GameplayCamera::centerOn(Point position)
{
    require(position.isFinite(), "Gameplay camera translation must be finite");
    exactTranslation_ = {-position.x, -position.y};
}

}  // namespace vxm
