#pragma once

#include "Platform/scene/CropNode.h"
#include "Vexmoor_Editor/frontend/upgrades/UpgradeLayout.h"
#include "Vexmoor_Editor/frontend/upgrades/UpgradeRenderState.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"
#include "Vexmoor_Editor/presentation/crt/CRTSelectableListRowNode.h"

#include <array>

namespace vxm {

/// The picture of the shop: the balance and the tracks on the left, the preview, its copy and the actions on the right.
/// Its nodes are restyled for each state, and never rebuilt.
class UpgradeScreen : public Node {
public:
    struct HitTarget {
        UpgradeCommand command;
        Rect rect;
    };

    explicit UpgradeScreen(UpgradeRenderState renderState);

    const UpgradeRenderState& renderState() const { return state_; }
    /// Lays out again, once there has been a layout.
    void update(UpgradeRenderState renderState);
    /// Where the texts do not fit at the platform's size, they are all made smaller.
    void layout(const UpgradeLayoutContext& context);

    /// Stands at the centre of the preview's viewport.
    Node& previewHost() const { return *previewHost_; }
    const std::optional<UpgradeLayout>& layoutResult() const { return layout_; }
    /// The rows that show enough of themselves, then the enabled buttons.
    const std::vector<HitTarget>& hitTargets() const { return hitTargets_; }
    std::optional<UpgradeCommand> commandAt(Point location) const;

private:
    using SpritePtr = std::shared_ptr<SpriteNode>;

    struct DetailLine {
        LabelPtr label;
        /// 0 for a text that is never wrapped.
        int lineLimit = 0;
    };

    SpritePtr addBlock(Color color, double zPosition);
    LabelPtr addDetailLabel(std::string name);
    CRTButtonNode& button(UpgradeButton button) const { return *buttons_[static_cast<std::size_t>(button)]; }
    CRTSelectableListRowNode& row(UpgradeTrack track) const { return *rows_[static_cast<std::size_t>(track)]; }

    void applyTexts();
    void applyRowStates();
    void applyActionStates();

    void relayout(UpgradeLayoutMetrics& metrics);
    UpgradeTextSizes measureTexts(const UpgradeLayoutMetrics& metrics);
    double textWidth(std::string_view text, double fontSize) const;
    void configureDetailWrapping(const UpgradeLayoutMetrics& metrics);
    void placeHeader(const UpgradeLayout& layout, const UpgradeLayoutMetrics& metrics, double balanceWidth);
    void placeList(const UpgradeLayout& layout, const UpgradeLayoutMetrics& metrics);
    void placeDetail(const UpgradeLayout& layout, const UpgradeLayoutMetrics& metrics);
    void rebuildHitTargets(const UpgradeLayout& layout, Size sceneUnitsPerViewPoint);

    SpritePtr backdrop_;
    SpritePtr divider_;
    SpritePtr headerSeparator_;
    LabelPtr balanceLabel_;
    std::shared_ptr<CropNode> listCrop_;
    std::vector<std::shared_ptr<CRTSelectableListRowNode>> rows_;
    SpritePtr scrollTrack_;
    SpritePtr scrollThumb_;
    NodePtr previewHost_;
    /// The track's name, its level, the effect and the status.
    std::array<DetailLine, 4> detailLines_;
    std::array<CRTButtonPtr, 3> buttons_;

    UpgradeRenderState state_;
    std::optional<UpgradeLayoutMetrics> metrics_;
    std::optional<UpgradeLayout> layout_;
    std::vector<HitTarget> hitTargets_;
};

}  // namespace vxm
