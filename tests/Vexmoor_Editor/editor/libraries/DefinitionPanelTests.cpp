#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/Edits.h"
#include "Vexmoor_Editor/editor/libraries/mobs/MobPanel.h"
#include "Vexmoor_Editor/editor/libraries/personas/PersonaPanel.h"
#include "Vexmoor_Editor/editor/libraries/powerups/PowerupPanel.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/SampleCampaigns.h"
#include "tests/support/WidgetEvents.h"
#include "tests/support/WorkspaceWindow.h"

#include <QDialog>

#include <gtest/gtest.h>

namespace vxm {
namespace {

using namespace test;

class DefinitionPanels : public testing::Test {
protected:
    /// Presses a button of the page, and gives the sheet that it opens.
    QDialog& openSheet(const std::string& button)
    {
        click(editor.window, button);
        QDialog* sheet = openDialog(editor.window);
        if (!sheet)
            throw Error("No sheet opened for " + button);
        return *sheet;
    }

    static bool shows(QWidget& root, const std::string& text) { return contains(visibleTexts(root), text); }
    static void chooseSound(QWidget& sheet, const std::string& row, const std::string& title)
    {
        choose(named(named(sheet, row), "Sound Effect"), title);
    }

    WorkspaceWindow editor{VexmoorMapDocument(placeholderPackage(sampleCampaign()))};
    Workspace& workspace = editor.workspace;
};

TEST_F(DefinitionPanels, APersonaIsAddedAsOneStepAndTheSelectionSurvivesItsUndoing)
{
    editor.show<PersonaPanel>();
    EXPECT_EQ(workspace.selectedPersonaID, Identifier("patroller"));

    QDialog& sheet = openSheet("Add Persona");
    choose(named(sheet, "Temperament"), "Kiter");
    typeText(named(sheet, "Reverse Speed (units/sec)"), "0");
    choose(named(sheet, "Retreat Maneuver"), "Turn and Drive");
    EXPECT_EQ(findNamed(sheet, "Reverse Speed (units/sec)"), nullptr);
    EXPECT_TRUE(shows(sheet, "Reverse speed must be greater than zero after snapping to the nearest 1/16 unit."));
    EXPECT_FALSE(named(sheet, "Add").isEnabled());

    choose(named(sheet, "Compatibility"), "Turret");
    EXPECT_EQ(findNamed(sheet, "Temperament"), nullptr);
    click(sheet, "Add");
    const MapMobPersona added = workspace.campaign().personas.back();
    EXPECT_EQ(added.displayName, "Persona 3");
    EXPECT_EQ(added.configuration.archetype, MapMobArchetype::turret());
    EXPECT_EQ(workspace.selectedPersonaID, added.id);

    editor.perform([&] { workspace.history().undo(); });
    EXPECT_EQ(workspace.campaign().personas.size(), 2u);
    EXPECT_EQ(workspace.selectedPersonaID, Identifier("patroller"));
}

TEST_F(DefinitionPanels, OnlyAnUnusedPersonaCanBeRemoved)
{
    auto& list = *findVisible<ui::RowList>(editor.show<PersonaPanel>());
    clickItem(list, {0, 1});
    click(editor.window, "Remove Persona");
    EXPECT_EQ(answerAlert(editor.window),
              "Persona Error: Persona sentry cannot be removed because it is used by Turret.");

    click(editor.window, "Duplicate Persona");
    EXPECT_EQ(list.sections()[0].selected, 2u);
    EXPECT_EQ(list.row({0, 0}).subtitle, "Mobile · Ordinary · Retreat Normal");
    EXPECT_EQ(list.row({0, 1}).accessories[0].text, "1 mob");
    EXPECT_EQ(list.row({0, 2}).accessories[0].text, "0 mobs");
    click(editor.window, "Remove Persona");
    EXPECT_EQ(list.sections()[0].count, 2u);
    EXPECT_EQ(list.sections()[0].selected, 0u);
}

TEST_F(DefinitionPanels, ChangingAMobsPersonaAsksBeforeDroppingItsAdjustments)
{
    const Identifier copy =
        workspace.edit([](auto& document) { return edits::duplicatePersona(document, "patroller"); });
    workspace.mobs.selectedID = "scout";
    editor.show<MobPanel>();

    QDialog& sheet = openSheet("Edit Mob");
    EXPECT_EQ(findNamed(sheet, "Reverse Speed"), nullptr);
    EXPECT_FALSE(named(sheet, "Reset All").isEnabled());
    pressKey(named(sheet, "Vision Cone"), Qt::Key_Home);
    EXPECT_TRUE(shows(sheet, "-25% → 68°"));

    choose(named(sheet, "Persona"), "Patroller Copy");
    EXPECT_EQ(answerAlert(editor.window, "Cancel"),
              "Change Persona?: Changing persona resets every AI parameter adjustment for this mob.");
    EXPECT_TRUE(shows(sheet, "-25% → 68°"));
    choose(named(sheet, "Persona"), "Patroller Copy");
    answerAlert(editor.window, "Change Persona");
    EXPECT_TRUE(shows(sheet, "0% → 90°"));

    pressKey(named(sheet, "Chase Speed"), Qt::Key_Right);
    chooseSound(sheet, "Hit", "-none-");
    MapMob expected = *workspace.campaign().mob("scout");
    expected.personaID = copy;
    expected.aiModifiers.setPercentage(1, MapMobAIParameter::chaseSpeed);
    expected.soundEffects.hit.reset();
    click(sheet, "Save");
    EXPECT_EQ(*workspace.campaign().mob("scout"), expected);
}

TEST_F(DefinitionPanels, ANewMobFollowsItsArchetypeAndIsSelected)
{
    editor.show<MobPanel>();
    QDialog& sheet = openSheet("Add Mob");
    choose(named(sheet, "Archetype"), "Turret");
    EXPECT_TRUE(shows(sheet, "Stationary Turret"));
    EXPECT_EQ(findNamed(sheet, "Chase Speed"), nullptr);
    typeText(named(sheet, "Firing Range (units)"), "4.04");
    click(sheet, "Add");

    const MapMob& added = workspace.campaign().mobs.back();
    EXPECT_EQ(added.displayName, "Mob 3");
    EXPECT_EQ(added.personaID, Identifier("sentry"));
    EXPECT_EQ(added.configuration.firingRange, 4.0625);
    EXPECT_EQ(workspace.mobs.selectedID, added.id);
}

TEST_F(DefinitionPanels, TheMobSheetSaysWhatThePersonasCannotOffer)
{
    workspace.edit([](VexmoorMapDocument& document) {
        document.editCampaign([](VXMMap& map) {
            map.editLevel(sampleLevelID).triggers = {};
            map.mobs.edit().pop_back();
            map.personas.edit().pop_back();
            map.personas.edit().front().configuration.archetype.mobile->patrolRadius = 0;
        });
    });
    editor.show<MobPanel>();
    QDialog& sheet = openSheet("Add Mob");
    EXPECT_EQ(sheet.focusWidget(), &named(sheet, "Display Name"));
    EXPECT_FALSE(named(sheet, "Patrol Radius").isEnabled());
    EXPECT_TRUE(shows(sheet, "This persona's baseline is zero. Create another persona to enable this behavior."));

    choose(named(sheet, "Archetype"), "Turret");
    EXPECT_TRUE(shows(sheet, "Create a turret persona before saving this mob."));
    EXPECT_TRUE(shows(sheet, "Select a compatible persona to tune AI parameters."));
    EXPECT_FALSE(named(sheet, "Add").isEnabled());
}

TEST_F(DefinitionPanels, APowerupsAmountCountsOnlyWhileItsEffectHasOne)
{
    workspace.powerups.selectedID = "health";
    editor.show<PowerupPanel>();
    QDialog& sheet = openSheet("Edit Powerup");
    typeText(named(sheet, "Amount"), "0");
    EXPECT_TRUE(shows(sheet, "Restoration amount must be 1 or greater."));
    choose(named(sheet, "Effect"), "Upgrade Fragment");
    EXPECT_EQ(findNamed(sheet, "Required"), nullptr);
    chooseSound(sheet, "Pickup", "-none-");
    EXPECT_NE(findNamed(sheet, "Required"), nullptr);
    click(sheet, "Save");
    EXPECT_EQ(workspace.campaign().powerup("health")->effect, MapPowerupEffect::upgradeFragment());
    EXPECT_EQ(workspace.campaign().powerup("health")->pickupSoundEffectID, std::nullopt);

    QDialog& again = openSheet("Edit Powerup");
    choose(named(again, "Effect"), "Restore Energy");
    editor.perform([&] { workspace.edit([](auto& document) { edits::removePowerup(document, "health"); }); });
    click(again, "Save");
    EXPECT_EQ(answerAlert(editor.window), "Powerup Error: Unknown powerup ID: health.");
    EXPECT_EQ(openDialog(editor.window), &again);
}

}  // namespace
}  // namespace vxm
