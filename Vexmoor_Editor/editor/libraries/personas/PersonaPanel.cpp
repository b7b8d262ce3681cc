#include "Vexmoor_Editor/editor/libraries/personas/PersonaPanel.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/edits/MobEdits.h"
#include "Vexmoor_Editor/editor/libraries/personas/BehaviorTitles.h"
#include "Vexmoor_Editor/editor/libraries/personas/PersonaSheets.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"

namespace vxm {
namespace {

std::string summary(const MapMobPersona& persona)
{
    const auto& mobile = persona.configuration.archetype.mobile;
    if (!mobile)
        return "Turret";
    return fmt::format("Mobile · {} · Retreat {}", title(mobile->movementStyle), title(mobile->retreatPreference));
}

}  // namespace

PersonaPanel::PersonaPanel(Workspace& workspace, QWidget* parent)
    : Page(workspace, parent), list_(new ui::RowList(ui::RowStyle::twoLines, [this] { return std::vector{section()}; }))
{
    list_->setAccessibleName("Personas");
    list_->setPlaceholder([this]() -> std::optional<ui::EmptyState> {
        if (!campaign().personas.empty())
            return std::nullopt;
        return ui::EmptyState{"No Personas", "person.crop.rectangle.stack", "Create a persona before adding an enemy."};
    });
    ui::setContent(this, ui::libraryPanel({.title = "Personas",
                                           .count = [this] { return std::to_string(campaign().personas.size()); },
                                           .errorTitle = "Persona Error",
                                           .actions = headerButtons(),
                                           .content = list_}));
}

void PersonaPanel::settle()
{
    std::vector<Identifier> ids;
    for (const MapMobPersona& persona : campaign().personas)
        ids.push_back(persona.id);
    if (ids != knownIDs_ && !(selection() && contains(ids, *selection())))
        selectFirst();
    knownIDs_ = std::move(ids);
    if (std::exchange(knownSelection_, selection()) != selection())
        list_->scrollToSelection(ui::ScrollAnchor::nearest);
}

std::vector<ui::View> PersonaPanel::headerButtons()
{
    const auto onSelection = [this](const char* symbol, const char* title, const char* help, auto action) {
        return ui::iconButton(symbol, title, std::bind_front(action, this)).help(help).enabledIf([this] {
            return selection().has_value();
        });
    };
    const auto add = [this] { AddPersonaSheet::present(this, workspace()); };
    return {ui::iconButton("plus", "Add Persona", add).help("Add persona"),
            onSelection("plus.square.on.square", "Duplicate Persona", "Duplicate selected persona",
                        &PersonaPanel::duplicateSelected),
            onSelection("pencil", "Edit Persona", "Edit selected persona", &PersonaPanel::editSelected),
            onSelection("trash", "Remove Persona", "Remove selected persona", &PersonaPanel::removeSelected)};
}

ui::RowSection PersonaPanel::section()
{
    const SharedList<MapMobPersona> personas = campaign().personas;
    ui::RowSection rows;
    rows.count = personas.size();
    if (const auto* selected = findFirst(personas, [&](const auto& persona) { return persona.id == selection(); }))
        rows.selected = static_cast<std::size_t>(selected - personas.data());
    rows.row = [this, personas](std::size_t index) { return row(personas[index]); };
    rows.select = [this, personas](std::size_t index) { selection() = personas[index].id; };
    rows.open = [this, personas](std::size_t index) {
        selection() = personas[index].id;
        editSelected();
    };
    return rows;
}

ui::Row PersonaPanel::row(const MapMobPersona& persona) const
{
    const auto users = std::ranges::count(campaign().mobs, persona.id, &MapMob::personaID);
    return {.title = persona.displayName,
            .subtitle = summary(persona),
            .symbol = persona.configuration.archetype.mobile ? "figure.walk" : "scope",
            .accessories = {{.text = fmt::format("{} {}", users, users == 1 ? "mob" : "mobs")}}};
}

void PersonaPanel::selectFirst()
{
    const auto& personas = campaign().personas;
    selection() = personas.empty() ? std::nullopt : std::optional(personas.front().id);
}

void PersonaPanel::duplicateSelected()
{
    if (const auto id = selection())
        selection() =
            workspace().edit([&](VexmoorMapDocument& edited) { return edits::duplicatePersona(edited, *id); });
}

void PersonaPanel::editSelected()
{
    if (!selection())
        return;
    const MapMobPersona* persona = campaign().persona(*selection());
    if (!persona)
        throw MapDocumentError::unknownPersona(*selection());
    EditPersonaSheet::present(this, workspace(), *persona);
}

void PersonaPanel::removeSelected()
{
    if (!selection())
        return;
    workspace().edit([&](VexmoorMapDocument& edited) { edits::removePersona(edited, *selection()); });
    selectFirst();
}

}  // namespace vxm
