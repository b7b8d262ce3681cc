#pragma once

#include "Platform/scene/EffectNode.h"
#include "Vexmoor_Editor/frontend/previews/UpgradePreviewModel.h"
#include "Vexmoor_Editor/frontend/previews/UpgradePreviewRendering.h"
#include "Vexmoor_Editor/resources/PreparedUpgradePreviewAssets.h"

namespace vxm {

/// Frames the current preview, plays it by the scene's active time, and ends each loop with the reset transition.
class UpgradePreviewPresenter {
public:
    explicit UpgradePreviewPresenter(PreparedUpgradePreviewAssets assets);

    /// The picture is centred on this node, and lies at its z position and the one above.
    const NodePtr& node() const { return node_; }
    /// The preview's interior, in the coordinates of `node`.
    Rect contentBounds() const;
    /// The current preview; null before the first `present`.
    const UpgradePreviewRendering* renderer() const { return renderer_.get(); }

    /// Scales the picture evenly to fit the size.
    void layout(Size size);
    /// Replaces the preview, and starts its loop at this time.
    void present(const UpgradePreviewEvidence& evidence, double activeTime);
    /// Requires a preview, and a time no earlier than its start.
    void update(double activeTime);

private:
    std::unique_ptr<UpgradePreviewRendering> makeRenderer(const UpgradePreviewEvidence& evidence) const;
    void applyResetUniforms(double loopTime);

    PreparedUpgradePreviewAssets assets_;
    NodePtr node_ = std::make_shared<Node>();
    NodePtr cropNode_;
    std::shared_ptr<EffectNode> effectNode_;
    NodePtr paddingNode_;
    NodePtr contentNode_;
    NodePtr frameNode_;
    std::unique_ptr<UpgradePreviewRendering> renderer_;
    double restartActiveTime_ = 0;
};

}  // namespace vxm
