#include "Vexmoor_Editor/editor/document/edits/LevelResize.h"
#include "Vexmoor_Editor/editor/levels/LevelSheets.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"

#include <fmt/format.h>

#include <expected>

namespace vxm {
namespace {

constexpr Int largestSide = 128;

const char* anchorSymbol(LevelResizeAnchor anchor)
{
    using enum LevelResizeAnchor;
    switch (anchor) {
    case topLeft: return "arrow.up.left";
    case top: return "arrow.up";
    case topRight: return "arrow.up.right";
    case left: return "arrow.left";
    case center: return "circle";
    case right: return "arrow.right";
    case bottomLeft: return "arrow.down.left";
    case bottom: return "arrow.down";
    case bottomRight: return "arrow.down.right";
    }
    return "circle";
}

std::string positionText(MapCell cell)
{
    return fmt::format("({}, {})", cell.x, cell.y);
}

/// What the sheet has been given, and the dry run for it. The run validates the whole campaign, so it is repeated
/// only when the document or the input has changed.
class ResizeInput {
public:
    ResizeInput(Workspace& workspace, const MapLevel& level)
        : width(level.width), height(level.height), workspace_(workspace), levelID_(level.id)
    {
    }

    Int width;
    Int height;
    LevelResizeAnchor anchor = LevelResizeAnchor::topLeft;

    /// The plan, or the text of the error that makes it impossible.
    const std::expected<LevelResizePlan, std::string>& plan() const
    {
        Key key{workspace_.document(), width, height, anchor};
        if (!planned_ || !(planned_->first == key)) {
            std::expected<LevelResizePlan, std::string> result = std::unexpected(std::string());
            try {
                result = resizePlan(key.document, levelID_, width, height, anchor);
            } catch (const Error& error) {
                result = std::unexpected(std::string(error.what()));
            }
            planned_.emplace(std::move(key), std::move(result));
        }
        return planned_->second;
    }

    bool canResize() const { return plan().has_value() && width <= largestSide && height <= largestSide; }

    void apply() const
    {
        workspace_.edit(
            [&](VexmoorMapDocument& document) { edits::resizeLevel(document, levelID_, width, height, anchor); });
    }

private:
    struct Key {
        VexmoorMapDocument document;
        Int width;
        Int height;
        LevelResizeAnchor anchor;

        bool operator==(const Key&) const = default;
    };

    Workspace& workspace_;
    Uuid levelID_;
    mutable std::optional<std::pair<Key, std::expected<LevelResizePlan, std::string>>> planned_;
};

Int removedItemCount(const LevelResizePlan& plan)
{
    return plan.removedTileCount + plan.removedEntityCount + plan.removedTriggerCellCount +
           plan.removedTriggerEnemyCount + (plan.exitRemoved ? 1 : 0);
}

std::string startText(const LevelResizePlan& plan)
{
    if (plan.previousStart == plan.resizedStart)
        return positionText(plan.previousStart);
    return positionText(plan.previousStart) + " → " + positionText(plan.resizedStart);
}

ui::View anchorGrid(ResizeInput& input)
{
    std::vector<ui::View> buttons;
    for (const LevelResizeAnchor anchor : allCases<LevelResizeAnchor>()) {
        buttons.push_back(ui::tileButton(
                              anchorSymbol(anchor), {}, [&input, anchor] { return input.anchor == anchor; },
                              [&input, anchor] { input.anchor = anchor; })
                              .accessibleName(std::string(rawValue(anchor))));
    }
    const ui::View grid = ui::grid(3, buttons, {.spacing = 6});
    return ui::row({ui::spacer(), grid, ui::spacer()});
}

void addResultRows(ui::Form& form, const ResizeInput& input)
{
    const auto plan = [&input] { return *input.plan(); };
    const auto number = [plan](Int LevelResizePlan::*count) {
        return [plan, count] { return std::to_string(plan().*count); };
    };
    const ui::Condition planned = [&input] { return input.plan().has_value(); };
    form.value("New Size", [plan] { return fmt::format("{} × {}", plan().width, plan().height); }).visibleIf(planned);
    form.value("Tiles Removed", number(&LevelResizePlan::removedTileCount)).visibleIf(planned);
    form.value("Entities Removed", number(&LevelResizePlan::removedEntityCount)).visibleIf(planned);
    form.value("Trigger Cells Removed", number(&LevelResizePlan::removedTriggerCellCount)).visibleIf(planned);
    form.value("Trigger Enemies Removed", number(&LevelResizePlan::removedTriggerEnemyCount)).visibleIf(planned);
    form.value("Triggers Affected", number(&LevelResizePlan::affectedTriggerCount)).visibleIf(planned);
    form.value("Exit Removed", [plan] { return plan().exitRemoved ? "Yes" : "No"; }).visibleIf(planned);
    form.value("Start Position", [plan] { return startText(plan()); }).visibleIf(planned);
    form.notice(
            "exclamationmark.triangle.fill",
            [plan] { return fmt::format("This resize removes {} placed items.", removedItemCount(plan())); },
            ui::Tone::warning)
        .visibleIf([&input] { return input.plan() && removedItemCount(*input.plan()) >= 1; });
    form.notice(
            "exclamationmark.triangle.fill",
            [plan] {
                return plan().startClipped
                           ? "The start position moves and is clipped to remain inside the resized level."
                           : "The start position moves with the anchored level content.";
            },
            ui::Tone::warning)
        .visibleIf([&input] { return input.plan() && input.plan()->previousStart != input.plan()->resizedStart; });
    form.notice(
            "xmark.circle.fill", [&input] { return input.plan().error(); }, ui::Tone::error)
        .visibleIf([&input] { return !input.plan().has_value(); });
}

}  // namespace

void ResizeLevelSheet::present(QWidget* origin, Workspace& workspace, const MapLevel& level)
{
    auto& sheet =
        ui::Sheet::create(origin, {.title = "Resize Level", .errorTitle = "Resize Error", .width = 460, .height = 520});
    auto& input = sheet.keep(ResizeInput(workspace, level));

    ui::Form& form = sheet.form();
    form.section("Size");
    form.integer("Width", ui::binding(input.width));
    form.integer("Height", ui::binding(input.height));
    form.section("Anchor");
    form.custom(anchorGrid(input));
    form.section("Result");
    addResultRows(form, input);
    sheet.confirmIf(
        "Resize", [&input] { return input.canResize(); }, [&input] { input.apply(); });
    sheet.present();
}

}  // namespace vxm
