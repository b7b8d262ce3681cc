#include "Vexmoor_Editor/editor/libraries/personas/PersonaSheets.h"

#include "Vexmoor_Editor/editor/document/DefinitionNames.h"
#include "Vexmoor_Editor/editor/document/edits/MobEdits.h"
#include "Vexmoor_Editor/editor/libraries/common/DefinitionForm.h"
#include "Vexmoor_Editor/editor/libraries/personas/BehaviorTitles.h"
#include "Vexmoor_Editor/editor/libraries/personas/PersonaFormInput.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {
namespace {

constexpr DefinitionForm::Chrome personaSheetChrome{"Persona", 460, 620};

/// The form of the persona sheets.
class PersonaFormFields : public DefinitionForm {
public:
    explicit PersonaFormFields(Workspace& workspace)
        : DefinitionForm(workspace, std::nullopt), displayName_(nextPersonaName(workspace.campaign()))
    {
    }

    PersonaFormFields(Workspace& workspace, const MapMobPersona& persona)
        : DefinitionForm(workspace, persona.id), displayName_(persona.displayName), input_(persona)
    {
    }

private:
    InputProblem validationMessage() const override { return input_.validationMessage(displayName_); }

    Identifier add(VexmoorMapDocument& document) const override
    {
        return edits::addPersona(document, displayName_, input_.validatedConfiguration());
    }

    void save(VexmoorMapDocument& document, Identifier id) const override
    {
        edits::updatePersona(document, id, displayName_, input_.validatedConfiguration());
    }

    void addRows(ui::Form& form) override;
    void addBehaviorRows(ui::Form& form);
    void addCombatMovementRows(ui::Form& form);

    std::string displayName_;
    PersonaFormInput input_;
};

void PersonaFormFields::addRows(ui::Form& form)
{
    const ui::Condition isMobile = [this] { return input_.isMobile(); };
    form.section("Info");
    form.text("Display Name", displayName_);
    form.picker("Compatibility", {input_.archetype, titledCases<MapMobArchetype::Kind>()});

    form.section("Awareness");
    form.number("Vision Distance (units)", input_.visionDistance, fractionDigits);
    form.number("Acquisition Delay (seconds)", input_.acquisitionDelay, fractionDigits);
    form.integer("Vision Cone (degrees)", input_.visionConeDegrees).visibleIf(isMobile);

    form.section("Behavior").visibleIf(isMobile);
    addBehaviorRows(form);

    form.section("Combat Movement").visibleIf(isMobile);
    addCombatMovementRows(form);

    form.section().visibleIf([this] { return validationMessage().has_value(); });
    form.problem([this] { return validationMessage(); });
}

void PersonaFormFields::addBehaviorRows(ui::Form& form)
{
    form.picker("Initial State", {input_.initialState, titledCases<MobInitialState>()});
    form.picker("On Target Lost", {input_.targetLossBehavior, titledCases<MobTargetLossBehavior>()});
    form.picker("Movement Style", {input_.movementStyle, titledCases<MobMovementStyle>()});
    form.integer("Patrol Radius (units)", input_.patrolRadius);
    form.number("Patrol Dwell (seconds)", input_.patrolDwell, fractionDigits);
    form.number("Give-Up Time (seconds)", input_.giveUpTime, fractionDigits);
    form.number("Patrol Speed (units/sec)", input_.patrolSpeed, fractionDigits);
    form.number("Chase Speed (units/sec)", input_.chaseSpeed, fractionDigits);
    form.number("Turn Rate (degrees/sec)", input_.turnRate, fractionDigits);
}

void PersonaFormFields::addCombatMovementRows(ui::Form& form)
{
    const auto temperament = ui::binding([this] { return input_.temperament(); },
                                         [this](MobCombatPreset preset) { input_.setTemperament(preset); });
    const auto maneuver = ui::binding([this] { return input_.retreatManeuver; },
                                      [this](MobRetreatManeuver chosen) { input_.setRetreatManeuver(chosen); });
    const auto retreats = [this] { return input_.retreatPreference != MobRetreatPreference::never; };
    const auto reverses = [=, this] { return retreats() && input_.retreatManeuver == MobRetreatManeuver::reverse; };

    form.picker("Temperament", {temperament, titledCases<MobCombatPreset>()});
    form.picker("Retreat Preference", {input_.retreatPreference, titledCases<MobRetreatPreference>()});
    form.number("Preferred Distance (units)", input_.standoffDistance, fractionDigits).visibleIf(retreats);
    form.picker("Retreat Maneuver", {maneuver, titledCases<MobRetreatManeuver>()}).visibleIf(retreats);
    form.toggle("Fire While Retreating", input_.fireWhileRetreating).visibleIf(reverses);
    form.number("Reverse Speed (units/sec)", input_.reverseSpeed, fractionDigits).visibleIf(reverses);
}

}  // namespace

void AddPersonaSheet::present(QWidget* origin, Workspace& workspace)
{
    DefinitionForm::present(origin, std::make_unique<PersonaFormFields>(workspace), personaSheetChrome,
                            workspace.selectedPersonaID);
}

void EditPersonaSheet::present(QWidget* origin, Workspace& workspace, const MapMobPersona& persona)
{
    DefinitionForm::present(origin, std::make_unique<PersonaFormFields>(workspace, persona), personaSheetChrome,
                            workspace.selectedPersonaID);
}

}  // namespace vxm
