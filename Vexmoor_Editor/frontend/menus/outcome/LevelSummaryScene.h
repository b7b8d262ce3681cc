#pragma once

#include "Vexmoor_Editor/frontend/campaign/LevelSummary.h"
#include "Vexmoor_Editor/frontend/menus/outcome/FragmentConversion.h"
#include "Vexmoor_Editor/frontend/menus/outcome/SingleActionScene.h"

#include <vector>

namespace vxm {

/// The report on a completed level. Its button appears once the fragments have been counted into points.
class LevelSummaryScene final : public SingleActionScene {
public:
    LevelSummaryScene(const LevelSummary& summary, std::shared_ptr<InterfaceSoundPlaying> soundPlayer,
                      Callback onFinished);

private:
    /// A label's place on the report's grid of character cells.
    struct Cell {
        int line;
        double column;
        HorizontalAlignment alignment = HorizontalAlignment::left;
    };

    struct Entry {
        LabelPtr label;
        Cell cell;
    };

    /// The top, the sides and the bottom of a box.
    struct BoxStyle;

    LabelPtr addLabel(std::string_view name, std::string text, Color color, Cell cell);
    std::vector<LabelPtr> addBox(std::string_view name, const BoxStyle& style, int line, int width);
    void addMetrics(const LevelSummary& summary);
    void addFragments();
    void addAward();

    void layoutContent() override;
    void animate(double seconds) override;
    void showConversion();

    FragmentConversion conversion_;
    std::vector<Entry> entries_;
    LabelPtr fragmentsValueLabel_;
    LabelPtr conversionValueLabel_;
    LabelPtr awardLabel_;
};

}  // namespace vxm
