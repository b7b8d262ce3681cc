#pragma once

#include "Platform/scene/ShapeNode.h"
#include "Vexmoor_Editor/performance/PerformanceExecutionPlan.h"
#include "Vexmoor_Editor/presentation/crt/CRTButtonNode.h"
#include "Vexmoor_Editor/presentation/crt/CRTScene.h"

namespace vxm {

/// The harness's menu: run mode, recommended or custom render configuration, START; then the countdown, the
/// progress and the result lines that its owner hands it, and EXPORT RESULTS.
class PerformanceRigScene final : public CRTScene, public PresentationHoverReceiving {
public:
    struct Phase {
        enum class Kind { setup, countdown, progress, result };

        Kind kind = Kind::setup;
        Int secondsRemaining = 0;
        std::string scenarioName;
        Int scenarioIndex = 0;
        Int scenarioCount = 0;
        double fraction = 0;

        static Phase countdown(Int seconds) { return {Kind::countdown, seconds}; }
        static Phase progress(std::string name, Int index, Int count, double fraction)
        {
            return {Kind::progress, 0, std::move(name), index, count, fraction};
        }
        static Phase result() { return {Kind::result}; }
        bool operator==(const Phase&) const = default;
    };

    enum class Focus { mode, recommended, custom, geometry, coreBloom, wideBloom, start, exportResults };
    enum class Action {
        decrementMode,
        incrementMode,
        selectRecommended,
        selectCustom,
        decrementGeometry,
        incrementGeometry,
        decrementCoreBloom,
        incrementCoreBloom,
        decrementWideBloom,
        incrementWideBloom,
        start,
        exportResults,
    };

    /// Opens on `runMode`, the mode that the harness was asked for.
    PerformanceRigScene(Int displayScale,
                        std::function<void(PerformanceRunMode, const PerformanceRenderSelection&)> onStart,
                        std::function<void()> onExportResults,
                        PerformanceRunMode runMode = PerformanceRunMode::characterize);

    void update(double currentTime) override;
    void updateHover(const std::optional<PresentationHoverSample>& sample) override;
    void presentationActivityDidChange(bool isActive) override;

    /// The owner moves the scene on through these.
    void showCountdown(Int secondsRemaining);
    void showProgress(std::string scenarioName, Int scenarioIndex, Int scenarioCount, double fraction);
    void showResult(std::string_view detail, const std::vector<std::string>& lines);

    const Phase& phase() const { return phase_; }
    Focus focus() const { return focus_; }
    PerformanceRunMode runMode() const { return runMode_; }
    const PerformanceRenderSelection& selection() const { return selection_; }
    const RenderQualityConfiguration& customConfiguration() const { return customConfiguration_; }
    bool hasStarted() const { return hasStarted_; }
    std::string estimatedDurationText() const;

    void perform(Action action);
    void moveFocus(int offset);
    void adjust(int offset);

private:
    struct Input {
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;
        bool select = false;

        bool any() const { return up || down || left || right || select; }
    };
    struct RowNodes {
        LabelPtr name;
        CRTButtonPtr decrement;
        LabelPtr value;
        CRTButtonPtr increment;
    };

    bool usesReferenceRasterization() const override { return true; }
    void layoutContent() override;
    void inputOwnerDidChange(PresentationInputOwner owner) override;
    void handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples) override;

    RowNodes addRow(std::string name, std::string value);
    void layoutRow(const RowNodes& row, double y, const Rect& content, double fontSize, double arrowWidth,
                   double rowHeight);
    void layoutRows(const Rect& content, double fontSize, double arrowWidth, double rowHeight, double unitsY);
    void layoutProgress(const Rect& content, double fontSize, double rowHeight);
    void refreshControls();
    void relayout();

    Input pollInput() const;
    std::optional<Action> actionAt(Point location) const;
    bool isChangeable() const;
    void changeRunMode(int offset);
    void adjustGeometry(int offset);
    void adjustCoreBloom(int offset);
    void adjustWideBloom(int offset);
    const std::vector<Focus>& focusOrder() const;

    Int displayScale_;
    std::function<void(PerformanceRunMode, const PerformanceRenderSelection&)> onStart_;
    std::function<void()> onExportResults_;

    LabelPtr titleLabel_;
    LabelPtr detailLabel_;
    LabelPtr estimateLabel_;
    RowNodes modeRow_;
    CRTButtonPtr recommendedButton_;
    CRTButtonPtr customButton_;
    LabelPtr selectionLabel_;
    RowNodes geometryRow_;
    RowNodes coreBloomRow_;
    RowNodes wideBloomRow_;
    CRTButtonPtr startButton_;
    CRTButtonPtr exportButton_;
    std::shared_ptr<ShapeNode> progressTrack_;
    std::shared_ptr<ShapeNode> progressFill_;
    std::vector<LabelPtr> resultLabels_;
    std::vector<std::pair<Rect, Action>> actionRects_;
    PresentationPointerTargetCapture<Action> pointerCapture_;
    std::optional<Action> pressedAction_;
    std::optional<Action> hoveredAction_;
    Input previousInput_;
    bool inputArmed_ = false;
    RenderQualityConfiguration customConfiguration_;
    bool hasStarted_ = false;
    PerformanceRunMode runMode_ = PerformanceRunMode::characterize;
    PerformanceRenderSelection selection_;
    Focus focus_ = Focus::mode;
    Phase phase_;
};

}  // namespace vxm
