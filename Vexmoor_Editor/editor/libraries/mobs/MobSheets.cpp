#include "Vexmoor_Editor/editor/libraries/mobs/MobSheets.h"

#include "Vexmoor_Editor/editor/document/DefinitionNames.h"
#include "Vexmoor_Editor/editor/libraries/common/DefinitionForm.h"
#include "Vexmoor_Editor/editor/libraries/common/SpriteFields.h"
#include "Vexmoor_Editor/editor/libraries/mobs/AIAdjustment.h"
#include "Vexmoor_Editor/editor/libraries/mobs/MobFormInput.h"
#include "Vexmoor_Editor/editor/libraries/personas/BehaviorTitles.h"
#include "Vexmoor_Editor/editor/widgets/frames/Alerts.h"
#include "Vexmoor_Editor/editor/workspace/SoundEffectDefinitionPicker.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {
namespace {

constexpr DefinitionForm::Chrome mobSheetChrome{"Mob", 480, 680};
constexpr ui::SliderRange percentageRange{MapMobAIModifiers::minimumPercentage, MapMobAIModifiers::maximumPercentage,
                                          1};
constexpr const char* zeroBaselineNote =
    "This persona's baseline is zero. Create another persona to enable this behavior.";

using PersonaID = std::optional<Identifier>;

/// The form of the mob sheets.
class MobFormFields : public DefinitionForm {
public:
    explicit MobFormFields(Workspace& workspace)
        : DefinitionForm(workspace, std::nullopt),
          imagePath_(initialImagePath(workspace.document(), workspace.preferredWADImagePath)),
          displayName_(nextMobName(workspace.campaign())),
          input_(MobFormInput::newMobDefault(personas()))
    {
    }

    MobFormFields(Workspace& workspace, const MapMob& mob)
        : DefinitionForm(workspace, mob.id), imagePath_(mob.imagePath), displayName_(mob.displayName), input_(mob)
    {
    }

private:
    InputProblem validationMessage() const override
    {
        return firstProblem({spriteProblem(workspace().document(), imagePath_, displayName_, {input_.x, input_.y}),
                             input_.validationMessage(personas())});
    }

    Identifier add(VexmoorMapDocument& document) const override
    {
        return edits::addMob(document, *imagePath_, displayName_, input_.validated(personas()));
    }

    void save(VexmoorMapDocument& document, Identifier id) const override
    {
        edits::updateMob(document, id, *imagePath_, displayName_, input_.validated(personas()));
    }

    void addRows(ui::Form& form) override;
    void addBehaviorSection(ui::Form& form);
    void addPersonaDescription(ui::Form& form);
    void addAIParametersSection(ui::Form& form);
    void addAIParameterRow(ui::Form& form, MapMobAIParameter parameter);

    MobFormInput::Personas personas() const { return *workspace().campaign().personas; }
    const MapMobPersona* selectedPersona() const { return input_.selectedPersona(personas()); }
    std::vector<ui::Choice<PersonaID>> personaChoices() const;
    void choosePersona(QWidget* origin, PersonaID id);
    AIAdjustment adjustment(MapMobAIParameter parameter) const;

    std::optional<WADImagePath> imagePath_;
    std::string displayName_;
    MobFormInput input_;
};

void MobFormFields::addRows(ui::Form& form)
{
    addSpriteSection(form, workspace(), spriteBinding(imagePath_, input_.x, input_.y));

    form.section("Info");
    form.text("Display Name", displayName_);

    addBehaviorSection(form);
    addAIParametersSection(form);

    form.section("Physical");
    form.integer("Hit Points", input_.hitPoints);
    form.number("Hitbox Radius (units)", input_.hitboxRadius, fractionDigits);

    form.section("Weapon");
    form.number("Firing Range (units)", input_.firingRange, fractionDigits);
    form.number("Fire Interval (seconds)", input_.fireInterval, fractionDigits);
    form.number("Spread (degrees)", input_.spreadDegrees, fractionDigits);
    form.problem([this] { return validationMessage(); });

    form.section("SFX");
    for (const MobSoundRole role : allCases<MobSoundRole>())
        SoundEffectDefinitionPicker{std::string(title(role)), input_.soundEffects[role]}.addTo(form, workspace());
}

void MobFormFields::addBehaviorSection(ui::Form& form)
{
    const auto archetype = ui::binding(input_.archetype).onChange([this] { input_.followArchetype(personas()); });
    const auto persona =
        ui::binding([this] { return input_.personaID; }, [this, &form](PersonaID id) { choosePersona(&form, id); });
    const auto missingPersonaText = [this] {
        return fmt::format("Create a {} persona before saving this mob.", rawValue(input_.archetype));
    };

    form.section("Behavior");
    form.picker("Archetype", {archetype, titledCases<MapMobArchetype::Kind>()});
    form.picker("Persona", {persona, [this] { return personaChoices(); }});
    form.notice("exclamationmark.triangle.fill", missingPersonaText, ui::Tone::error).visibleIf([this] {
        return !input_.firstCompatiblePersona(personas());
    });
    addPersonaDescription(form);
}

void MobFormFields::addPersonaDescription(ui::Form& form)
{
    const auto describes = [this](MapMobArchetype::Kind kind) {
        return [=, this] { return input_.archetype == kind && selectedPersona(); };
    };
    const auto addMobileRow = [&](const char* label, auto member) {
        const auto text = [=, this] {
            return std::string(title(*selectedPersona()->configuration.archetype.mobile.*member));
        };
        form.value(label, text).visibleIf(describes(MapMobArchetype::Kind::mobile));
    };
    form.value("Behavior", "Stationary Turret").visibleIf(describes(MapMobArchetype::Kind::turret));
    addMobileRow("Initial State", &MapMobileMobConfiguration::initialState);
    addMobileRow("On Target Lost", &MapMobileMobConfiguration::targetLossBehavior);
    addMobileRow("Movement Style", &MapMobileMobConfiguration::movementStyle);
}

void MobFormFields::addAIParametersSection(ui::Form& form)
{
    const ui::View resetAll = ui::smallButton("Reset All", [this] { input_.aiModifiers.removeAll(); });
    form.section("AI Parameters").accessory(resetAll.enabledIf([this] { return !input_.aiModifiers.isEmpty(); }));
    form.note("Select a compatible persona to tune AI parameters.").visibleIf([this] { return !selectedPersona(); });
    for (const MapMobAIParameter parameter : allCases<MapMobAIParameter>())
        addAIParameterRow(form, parameter);
}

void MobFormFields::addAIParameterRow(ui::Form& form, MapMobAIParameter parameter)
{
    const std::string name(title(parameter));
    const auto shown = [=, this] { return adjustment(parameter); };
    const auto store = [=, this](double value) { input_.aiModifiers.setPercentage(saturatingInt(value), parameter); };
    const auto percentage = ui::binding([=] { return static_cast<double>(shown().percentage()); }, store);
    const ui::View reset = ui::iconButton("arrow.counterclockwise", "Reset " + name, [=] { store(0); });

    form.slider(name, percentage, percentageRange, [=](double) { return shown().effectiveValueText(); })
        .accessory(reset.enabledIf([=] { return shown().percentage() != 0; }))
        .note([=] { return shown().hasZeroBaseline() ? zeroBaselineNote : ""; })
        .visibleIf([=, this] { return selectedPersona() && AIAdjustment::isTunable(parameter, input_.archetype); })
        .control()
        .enabledIf([=] { return shown().isAdjustable(); });
}

std::vector<ui::Choice<PersonaID>> MobFormFields::personaChoices() const
{
    std::vector<ui::Choice<PersonaID>> choices;
    if (!input_.personaID)
        choices.push_back({std::nullopt, "Select Persona"});
    for (const MapMobPersona& persona : personas()) {
        if (input_.isCompatible(persona))
            choices.push_back({persona.id, persona.displayName});
    }
    return choices;
}

void MobFormFields::choosePersona(QWidget* origin, PersonaID id)
{
    if (id == input_.personaID)
        return;
    const auto change = [this, id] { input_.setPersona(id); };
    if (input_.aiModifiers.isEmpty())
        return change();
    ui::askToConfirm(origin, "Change Persona?", "Changing persona resets every AI parameter adjustment for this mob.",
                     {"Change Persona", change});
}

AIAdjustment MobFormFields::adjustment(MapMobAIParameter parameter) const
{
    // A slider that is hidden in mid-drag still reports its release.
    const MapMobPersona* persona = selectedPersona();
    return {persona ? persona->configuration : MapMobPersonaConfiguration{}, input_.aiModifiers, parameter};
}

}  // namespace

void AddMobSheet::present(QWidget* origin, Workspace& workspace)
{
    DefinitionForm::present(origin, std::make_unique<MobFormFields>(workspace), mobSheetChrome,
                            workspace.mobs.selectedID);
}

void EditMobSheet::present(QWidget* origin, Workspace& workspace, const MapMob& mob)
{
    DefinitionForm::present(origin, std::make_unique<MobFormFields>(workspace, mob), mobSheetChrome,
                            workspace.mobs.selectedID);
}

}  // namespace vxm
