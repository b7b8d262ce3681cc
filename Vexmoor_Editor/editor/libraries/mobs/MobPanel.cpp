#include "Vexmoor_Editor/editor/libraries/mobs/MobPanel.h"

#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/libraries/mobs/MobSheets.h"
#include "Vexmoor_Editor/editor/libraries/mobs/MobTile.h"
#include "Vexmoor_Editor/editor/widgets/controls/Buttons.h"

namespace vxm {
namespace {

std::vector<std::string> searchTexts(const MapMob& mob, const MapMobPersona* persona)
{
    std::vector<std::string> texts{std::string(rawValue(mob.configuration.archetype)),
                                   fmt::format("{},{}", mob.x, mob.y),
                                   fmt::format("hp {}", mob.configuration.hitPoints)};
    if (!persona)
        return texts;
    texts.push_back(persona->displayName);
    if (const auto& mobile = persona->configuration.archetype.mobile) {
        texts.emplace_back(rawValue(mobile->initialState));
        texts.emplace_back(rawValue(mobile->movementStyle));
    }
    return texts;
}

}  // namespace

std::vector<LibraryEntry> mobLibraryEntries(const VXMMap& map)
{
    std::vector<LibraryEntry> entries;
    for (const MapMob& mob : map.mobs) {
        entries.push_back({.id = mob.id,
                           .displayName = mob.displayName,
                           .imagePath = mob.imagePath,
                           .origin = {mob.x, mob.y},
                           .group = std::string(rawValue(mob.configuration.archetype)),
                           .searchTexts = searchTexts(mob, map.persona(mob.personaID))});
    }
    return entries;
}

MobPanel::MobPanel(Workspace& workspace, QWidget* parent)
    : LibraryPage(workspace, DefinitionFamily::mob, workspace.mobs, mobLibraryEntries, parent)
{
    const ui::View add =
        ui::iconButton("plus", "Add Mob", [this, &workspace] { AddMobSheet::present(this, workspace); });
    build({.addButton = add.help("Add mob").enabledIf([this] { return canAdd(); }),
           .card = [this](const VXMMap& map, std::size_t position) { return mobCard(document(), map.mobs[position]); },
           .detailLines = 2,
           .edit = [this](Identifier id) { edit(id); }});
}

bool MobPanel::canAdd() const
{
    return !campaign().personas.empty() && !document().wad().imagePaths().empty();
}

void MobPanel::edit(Identifier id)
{
    const MapMob* mob = campaign().mob(id);
    if (!mob)
        throw MapDocumentError::unknownMob(id);
    EditMobSheet::present(this, workspace(), *mob);
}

}  // namespace vxm
