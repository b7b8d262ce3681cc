#include "Vexmoor_Editor/editor/libraries/powerups/PowerupPanel.h"

#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/libraries/powerups/PowerupSheets.h"
#include "Vexmoor_Editor/editor/libraries/powerups/PowerupTile.h"
#include "Vexmoor_Editor/editor/widgets/controls/Buttons.h"

namespace vxm {

std::vector<LibraryEntry> powerupLibraryEntries(const VXMMap& map)
{
    std::vector<LibraryEntry> entries;
    for (const MapPowerup& powerup : map.powerups) {
        const std::string effect = powerupEffectText(powerup);
        entries.push_back({.id = powerup.id,
                           .displayName = powerup.displayName,
                           .imagePath = powerup.imagePath,
                           .origin = {powerup.x, powerup.y},
                           .group = effect,
                           .searchTexts = {effect, fmt::format("{},{}", powerup.x, powerup.y)}});
    }
    return entries;
}

PowerupPanel::PowerupPanel(Workspace& workspace, QWidget* parent)
    : LibraryPage(workspace, DefinitionFamily::powerup, workspace.powerups, powerupLibraryEntries, parent)
{
    const auto add = [this, &workspace] { AddPowerupSheet::present(this, workspace); };
    const auto card = [this](const VXMMap& map, std::size_t position) {
        return powerupCard(document(), map.powerups[position]);
    };
    const ui::View addButton = ui::iconButton("plus", "Add Powerup", add).help("Add powerup");
    build({.addButton = addButton.enabledIf([this] { return canAdd(); }),
           .card = card,
           .detailLines = 2,
           .edit = [this](Identifier id) { edit(id); }});
}

bool PowerupPanel::canAdd() const
{
    return !document().wad().imagePaths().empty();
}

void PowerupPanel::edit(Identifier id)
{
    const MapPowerup* powerup = campaign().powerup(id);
    if (!powerup)
        throw MapDocumentError::unknownPowerup(id);
    EditPowerupSheet::present(this, workspace(), *powerup);
}

}  // namespace vxm
