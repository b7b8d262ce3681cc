#include "Vexmoor_Editor/editor/libraries/powerups/PowerupSheets.h"

#include "Vexmoor_Editor/editor/document/DefinitionNames.h"
#include "Vexmoor_Editor/editor/libraries/common/DefinitionForm.h"
#include "Vexmoor_Editor/editor/libraries/common/SpriteFields.h"
#include "Vexmoor_Editor/editor/libraries/powerups/PowerupFormInput.h"
#include "Vexmoor_Editor/editor/workspace/SoundEffectDefinitionPicker.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {
namespace {

constexpr DefinitionForm::Chrome powerupSheetChrome{"Powerup", 480, 0};

/// The form of the powerup sheets.
class PowerupFormFields : public DefinitionForm {
public:
    explicit PowerupFormFields(Workspace& workspace)
        : DefinitionForm(workspace, std::nullopt),
          imagePath_(initialImagePath(workspace.document(), workspace.preferredWADImagePath)),
          displayName_(nextPowerupName(workspace.campaign()))
    {
    }

    PowerupFormFields(Workspace& workspace, const MapPowerup& powerup)
        : DefinitionForm(workspace, powerup.id),
          imagePath_(powerup.imagePath),
          displayName_(powerup.displayName),
          input_(powerup)
    {
    }

private:
    InputProblem validationMessage() const override
    {
        return firstProblem({spriteProblem(workspace().document(), imagePath_, displayName_, {input_.x, input_.y}),
                             input_.validationMessage()});
    }

    Identifier add(VexmoorMapDocument& document) const override
    {
        return edits::addPowerup(document, *imagePath_, displayName_, input_.values());
    }

    void save(VexmoorMapDocument& document, Identifier id) const override
    {
        edits::updatePowerup(document, id, *imagePath_, displayName_, input_.values());
    }

    void addRows(ui::Form& form) override
    {
        addSpriteSection(form, workspace(), spriteBinding(imagePath_, input_.x, input_.y));

        form.section("Info");
        form.text("Display Name", displayName_);

        form.section("Effect");
        form.picker("Effect", {input_.effectKind, titledCases<PowerupEffectKind>()});
        form.integer("Amount", input_.amount).visibleIf([this] { return input_.hasAmount(); });
        form.problem([this] { return validationMessage(); });

        form.section("SFX");
        SoundEffectDefinitionPicker{"Pickup", input_.pickupSoundEffectID, true}.addTo(form, workspace());
    }

    std::optional<WADImagePath> imagePath_;
    std::string displayName_;
    PowerupFormInput input_;
};

}  // namespace

void AddPowerupSheet::present(QWidget* origin, Workspace& workspace)
{
    DefinitionForm::present(origin, std::make_unique<PowerupFormFields>(workspace), powerupSheetChrome,
                            workspace.powerups.selectedID);
}

void EditPowerupSheet::present(QWidget* origin, Workspace& workspace, const MapPowerup& powerup)
{
    DefinitionForm::present(origin, std::make_unique<PowerupFormFields>(workspace, powerup), powerupSheetChrome,
                            workspace.powerups.selectedID);
}

}  // namespace vxm
