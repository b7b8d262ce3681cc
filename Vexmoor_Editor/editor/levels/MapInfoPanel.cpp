#include "Vexmoor_Editor/editor/levels/MapInfoPanel.h"

#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"
#include "Vexmoor_Editor/editor/levels/LevelFields.h"
#include "Vexmoor_Editor/editor/levels/LevelSheets.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/widgets/core/Images.h"

#include <fmt/format.h>

namespace vxm {
namespace {

constexpr QSize floorPreviewBounds{160, 160};

std::string cells(Int count)
{
    return fmt::format("{} cells", count);
}

const char* setOrNone(const std::optional<std::string>& text)
{
    return text ? "Set" : "None";
}

}  // namespace

MapInfoPanel::MapInfoPanel(Workspace& workspace, QWidget* parent) : Page(workspace, parent)
{
    auto* form = new ui::Form;
    form->setAccessibleName("Level");
    addSizeSection(*form);
    addTimingAndMessageSections(*form);
    addFloorSection(*form);
    ui::setContent(this, ui::View(form).visibleIf([this] { return this->workspace().currentLevel() != nullptr; }));
}

Int MapInfoPanel::pickupCount(const MapLevel& level)
{
    return std::ranges::count_if(level.entities, &MapEntityPlacement::isPickup);
}

Int MapInfoPanel::enemyCount(const MapLevel& level)
{
    Int count = std::ranges::count_if(level.entities, &MapEntityPlacement::isMob);
    for (const MapTrigger& trigger : level.triggers)
        count += std::ssize(trigger.action.spawns());
    return count;
}

void MapInfoPanel::addSizeSection(ui::Form& form)
{
    form.section("Level Size");
    form.value("Width", [this] { return cells(level().width); });
    form.value("Height", [this] { return cells(level().height); });
    form.button("Resize Level…", [this] { ResizeLevelSheet::present(this, workspace(), level()); });

    form.section("Contents");
    form.value("Pickups", [this] { return std::to_string(pickupCount(level())); });
    form.value("Enemies", [this] { return std::to_string(enemyCount(level())); });
}

void MapInfoPanel::addTimingAndMessageSections(ui::Form& form)
{
    form.section("Timing");
    PARTimeField::addRow(form, workspace());

    form.section("On Level Start");
    form.value("Manager Message", [this] { return setOrNone(level().onLevelStartManagerMessage); });
    form.button("Edit Manager Message…",
                [this] { EditLevelStartManagerMessageSheet::present(this, workspace(), level()); });

    form.section("Post-Level Briefing");
    SurvivorCountField::addRow(form, workspace());
    form.value("Briefing Text", [this] { return setOrNone(level().briefingText); });
    form.button("Edit Briefing Text…", [this] { EditBriefingSheet::present(this, workspace(), level()); });
}

void MapInfoPanel::addFloorSection(ui::Form& form)
{
    form.section("Level Floor");
    const auto floor = ui::binding(
        [this] { return level().floorImagePath; },
        [this](const std::optional<WADImagePath>& path) {
            const Uuid levelID = level().id;
            workspace().edit([&](VexmoorMapDocument& document) { edits::setFloorImage(document, path, levelID); });
        });
    const auto choices = [this] {
        std::vector<ui::Choice<std::optional<WADImagePath>>> offered{{std::nullopt, "None"}};
        for (const WADImagePath& path : document().wad().imagePaths())
            offered.push_back({path, path.leafName()});
        return offered;
    };
    form.picker("Floor Image", {floor, choices});

    const auto preview = [this] {
        const auto& path = level().floorImagePath;
        return path ? document().previewImage(*path) : nullptr;
    };
    form.custom(ui::row({ui::spacer(), ui::imageView([preview] { return ui::toQImage(preview()); }, floorPreviewBounds),
                         ui::spacer()}))
        .visibleIf([preview] { return preview() != nullptr; });
}

}  // namespace vxm
