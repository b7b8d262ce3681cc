#include "Vexmoor_Editor/editor/settings/KestrixPanel.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/edits/SettingsEdits.h"
#include "Vexmoor_Editor/editor/settings/KestrixFields.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/SoundEffectDefinitionPicker.h"

namespace vxm {

KestrixPanel::KestrixPanel(Workspace& workspace, QWidget* parent) : Page(workspace, parent)
{
    auto* form = new ui::Form;
    std::string_view section;
    for (const KestrixField& field : kestrixFields()) {
        if (std::exchange(section, field.section) != field.section)
            form->section(std::string(field.section));
        const std::string title(field.title);
        const ui::FormRow row = std::visit(
            [&](auto member) {
                using Value = std::remove_cvref_t<decltype(KestrixConfiguration{}.*member)>;
                const auto value = ui::binding([this, member] { return campaign().kestrix.*member; },
                                               [this, member](const Value& entered) {
                                                   KestrixConfiguration configuration = campaign().kestrix;
                                                   configuration.*member = entered;
                                                   setConfiguration(configuration);
                                               });
                if constexpr (std::is_same_v<Value, double>)
                    return form->number(title, value);
                else
                    return form->integer(title, value);
            },
            field.member);
        row.unit(std::string(field.unit)).help(field.help);
    }

    form->section("Sounds").footer("The game does not start until each event has a sound effect.");
    for (const KestrixSoundRole role : allCases<KestrixSoundRole>()) {
        const auto sound = ui::binding([this, role] { return campaign().kestrix.soundEffects[role]; },
                                       [this, role](const std::optional<Identifier>& id) {
                                           this->workspace().edit([&](VexmoorMapDocument& document) {
                                               edits::setKestrixSound(document, id, role);
                                           });
                                       });
        SoundEffectDefinitionPicker{std::string(title(role)), sound, true}.addTo(*form, workspace);
    }
    ui::setContent(this, ui::libraryPanel({.title = "Kestrix", .errorTitle = "Map Error", .content = form}));
}

void KestrixPanel::setConfiguration(const KestrixConfiguration& configuration)
{
    workspace().edit([&](VexmoorMapDocument& document) { edits::setKestrixConfiguration(document, configuration); });
}

}  // namespace vxm
