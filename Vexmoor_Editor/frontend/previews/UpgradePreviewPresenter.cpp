#include "Vexmoor_Editor/frontend/previews/UpgradePreviewPresenter.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Platform/scene/CropNode.h"
#include "Platform/scene/ShapeNode.h"
#include "Vexmoor_Editor/frontend/previews/AutoAimUpgradePreview.h"
#include "Vexmoor_Editor/frontend/previews/DamageUpgradePreview.h"
#include "Vexmoor_Editor/frontend/previews/DriveSpeedUpgradePreview.h"
#include "Vexmoor_Editor/frontend/previews/DurabilityUpgradePreview.h"
#include "Vexmoor_Editor/frontend/previews/EnergyUpgradePreview.h"
#include "Vexmoor_Editor/frontend/previews/FireRateUpgradePreview.h"
#include "Vexmoor_Editor/frontend/previews/RadarUpgradePreview.h"
#include "Vexmoor_Editor/frontend/previews/ShieldUpgradePreview.h"
#include "Vexmoor_Editor/frontend/previews/UpgradePreviewTimeline.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

namespace vxm {
namespace {

constexpr Size frameSize{316, 176};
/// The reset shader's picture, which has a margin for its rows to slip into.
constexpr Size paddedSourceSize{328, 188};
constexpr double resetSeed = 731;

void requireActiveTime(double activeTime)
{
    if (!isFiniteNonNegative(activeTime))
        fatal("Upgrade preview active time must be finite and nonnegative; received " + text::describe(activeTime));
}

NodePtr addFrame(Node& parent)
{
    const auto frame = parent.add<ShapeNode>(Path::rectangle(Rect::centered({}, frameSize)));
    frame->setStrokeColor(CRTPalette::darkGreen);
    frame->setZPosition(1);
    frame->setHidden(true);
    return frame;
}

}  // namespace

UpgradePreviewPresenter::UpgradePreviewPresenter(PreparedUpgradePreviewAssets assets)
    : assets_(std::move(assets)),
      cropNode_(node_->add<CropNode>(Rect::centered({}, upgradePreviewSize))),
      effectNode_(cropNode_->add<EffectNode>()),
      paddingNode_(effectNode_->add<SpriteNode>(Color::clear(), paddedSourceSize)),
      contentNode_(effectNode_->add()),
      frameNode_(addFrame(*cropNode_))
{
    effectNode_->setName("upgradePreviewReset");
    effectNode_->setAttribute("a_source_texel_size", 1 / paddedSourceSize.width, 1 / paddedSourceSize.height);
    effectNode_->setAttribute("a_fixed_seed", resetSeed);
    applyResetUniforms(0);
}

Rect UpgradePreviewPresenter::contentBounds() const
{
    return cropNode_->transform().apply(upgradePreviewContentRect);
}

void UpgradePreviewPresenter::layout(Size size)
{
    if (!isFinitePositive(size))
        fatal("Upgrade preview layout size must be finite and positive; received " + text::describe(size));
    cropNode_->setScale(std::min(size.width / upgradePreviewSize.width, size.height / upgradePreviewSize.height));
}

void UpgradePreviewPresenter::present(const UpgradePreviewEvidence& evidence, double activeTime)
{
    renderer_ = makeRenderer(evidence);
    restartActiveTime_ = activeTime;
    contentNode_->removeAllChildren();
    contentNode_->addChild(renderer_->node());
    frameNode_->setHidden(false);
    update(activeTime);
}

void UpgradePreviewPresenter::update(double activeTime)
{
    requireActiveTime(activeTime);
    require(renderer_ != nullptr, "Upgrade preview update was requested before content was presented");
    if (activeTime < restartActiveTime_) {
        fatal(fmt::format("Upgrade preview active time moved backward from restart {} to {}",
                          text::describe(restartActiveTime_), text::describe(activeTime)));
    }
    const double loopTime = UpgradePreviewTimeline::loopTime(activeTime - restartActiveTime_);
    renderer_->render(loopTime);
    applyResetUniforms(loopTime);
}

std::unique_ptr<UpgradePreviewRendering> UpgradePreviewPresenter::makeRenderer(
    const UpgradePreviewEvidence& evidence) const
{
    using enum UpgradeTrack;
    switch (evidence.track) {
    case durability: return std::make_unique<DurabilityUpgradePreview>(assets_);
    case driveSpeed: return std::make_unique<DriveSpeedUpgradePreview>(assets_);
    case energy: return std::make_unique<EnergyUpgradePreview>(assets_);
    case fireRate: return std::make_unique<FireRateUpgradePreview>(assets_, evidence.resultingInterval);
    case damage: return std::make_unique<DamageUpgradePreview>(assets_);
    case radar: return std::make_unique<RadarUpgradePreview>(evidence.target, assets_);
    case shield: return std::make_unique<ShieldUpgradePreview>(assets_);
    case autoAim: return std::make_unique<AutoAimUpgradePreview>(assets_);
    }
    std::unreachable();
}

void UpgradePreviewPresenter::applyResetUniforms(double loopTime)
{
    const double progress = UpgradePreviewTimeline::resetProgress(loopTime);
    const float frame = std::floor(static_cast<float>(loopTime) * static_cast<float>(effectFrameRate));
    effectNode_->setAttribute("a_reset_progress", progress);
    effectNode_->setAttribute("a_reset_frame", frame);

    // For most of the loop the shader would change nothing, and without it no picture is painted.
    const bool isResetting = progress > 0;
    effectNode_->setShader(isResetting ? assets_.resetShader : nullptr);
    paddingNode_->setHidden(!isResetting);
}

}  // namespace vxm
