#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/Edits.h"
#include "Vexmoor_Editor/editor/settings/GameAudioPanel.h"
#include "Vexmoor_Editor/editor/settings/GameFontPanel.h"
#include "Vexmoor_Editor/editor/settings/GameplayPanel.h"
#include "Vexmoor_Editor/editor/settings/KestrixPanel.h"
#include "Vexmoor_Editor/editor/settings/SoundEffectsPanel.h"
#include "Vexmoor_Editor/editor/widgets/collections/CardGrid.h"
#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/SampleCampaigns.h"
#include "tests/support/WidgetEvents.h"
#include "tests/support/WorkspaceWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <gmock/gmock.h>

namespace vxm {
namespace {

using namespace test;
using testing::ElementsAre;

std::vector<std::string> pickerTitles(QWidget& picker)
{
    auto& combo = dynamic_cast<QComboBox&>(picker);
    std::vector<std::string> titles;
    for (int index = 0; index < combo.count(); ++index)
        titles.push_back(combo.itemText(index).toStdString());
    return titles;
}

std::string fieldText(QWidget& field)
{
    return dynamic_cast<QLineEdit&>(field).text().toStdString();
}

/// A second cue, "Click", which the interface's focus and the scout's fire play.
VXMMap campaignWithClick()
{
    VXMMap map = sampleCampaign();
    map.soundEffects.edit().push_back(
        {"click", "Click", WADSoundEffectPath::fromLeafName("click.m4a"), AudioMixLevel::clamped(40)});
    map.soundEffects.edit().push_back({"spare", "Spare", WADSoundEffectPath::fromLeafName("spare.m4a")});
    map.gameAudio.interface.focus = "click";
    map.mobs.edit()[0].soundEffects.fire = "click";
    return map;
}

class SettingsPages : public testing::Test {
protected:
    /// Undoes every step and redoes them again.
    std::size_t undoSteps()
    {
        std::size_t count = 0;
        while (workspace.history().undo())
            ++count;
        for (std::size_t step = 0; step < count; ++step)
            workspace.history().redo();
        return count;
    }

    WorkspaceWindow editor{VexmoorMapDocument(placeholderPackage(
        campaignWithClick(), {{"images/box.png", solidPng(24, 24)}, {"images/tall-box.png", solidPng(24, 25)}}))};
    Workspace& workspace = editor.workspace;
};

TEST_F(SettingsPages, TheTankRefusesAFireIntervalThatUpgradesWouldTakeToZero)
{
    auto& page = editor.show<KestrixPanel>();
    QWidget& interval = named(page, "Fire Interval");
    EXPECT_EQ(fieldText(interval), "0.4");

    typeText(interval, "0.2");
    pressKey(interval, Qt::Key_Return);
    EXPECT_EQ(answerAlert(editor.window),
              "Map Error: Invalid map field kestrix.fireInterval: Expected a finite number greater than zero.");
    EXPECT_EQ(workspace.campaign().kestrix.fireInterval, 0.4);
    EXPECT_EQ(fieldText(interval), "0.4");
    EXPECT_EQ(undoSteps(), 0u);

    typeText(interval, "0.2000001");
    pressKey(interval, Qt::Key_Return);
    typeText(named(page, "Collision Radius"), "0.40625");
    click(named(page, "Health Capacity"));  // leaving a field commits it
    EXPECT_EQ(workspace.campaign().kestrix.fireInterval, 0.2000001);
    EXPECT_EQ(workspace.campaign().kestrix.collisionRadius, 0.40625);
    EXPECT_EQ(fieldText(named(page, "Collision Radius")), "0.40625");
    EXPECT_EQ(undoSteps(), 2u);

    choose(named(named(page, "Death"), "Sound Effect"), "Spare");
    EXPECT_EQ(workspace.campaign().kestrix.soundEffects.death, Identifier("spare"));
    EXPECT_EQ(undoSteps(), 3u);
}

TEST_F(SettingsPages, ACueInUseCannotBeDeletedAndAnUnusedOneGoesAfterAsking)
{
    auto& page = editor.show<SoundEffectsPanel>();
    auto& list = *findVisible<ui::RowList>(page);
    EXPECT_EQ(workspace.audio.selectedSoundEffectID, Identifier("beep"));
    EXPECT_EQ(list.row({0, 1}).subtitle, "click.m4a · 40 %");
    EXPECT_EQ(list.row({0, 1}).accessories[0].text, "2 uses");
    EXPECT_EQ(list.row({0, 2}).accessories[0].text, "0 uses");

    clickItem(list, {0, 1});
    click(page, "Delete Sound Effect");
    EXPECT_EQ(answerAlert(editor.window),
              "Sound Effect Error: Sound effect Click cannot be removed because it has 2 uses.");
    EXPECT_EQ(workspace.campaign().soundEffects.size(), 3u);

    clickItem(list, {0, 2});
    click(page, "Delete Sound Effect");
    EXPECT_EQ(answerAlert(editor.window, "Cancel"),
              "Delete Sound Effect?: “Spare” will be removed from the library. Its file stays in the package.");
    EXPECT_EQ(workspace.campaign().soundEffects.size(), 3u);
    click(page, "Delete Sound Effect");
    answerAlert(editor.window, "Delete");
    flushEvents();
    EXPECT_EQ(workspace.campaign().soundEffects.size(), 2u);
    EXPECT_TRUE(workspace.document().wad().containsFile("sfx/spare.m4a"));
    EXPECT_EQ(workspace.audio.selectedSoundEffectID, Identifier("beep"));
    EXPECT_EQ(undoSteps(), 1u);
}

TEST_F(SettingsPages, TheSoundSheetsAddAndEditOneCueEach)
{
    auto& page = editor.show<SoundEffectsPanel>();
    click(page, "Add Sound Effect");
    QDialog& sheet = *openDialog(editor.window);
    EXPECT_EQ(fieldText(named(sheet, "Display Name")), "Sound Effect 4");
    EXPECT_THAT(pickerTitles(named(sheet, "File")), ElementsAre("No File", "beep.m4a", "click.m4a", "spare.m4a"));
    typeText(named(sheet, "Display Name"), "click");
    EXPECT_FALSE(named(sheet, "Add").isEnabled());
    typeText(named(sheet, "Display Name"), "Thud");
    choose(named(sheet, "File"), "spare.m4a");
    click(sheet, "Add");

    const MapSoundEffect added = workspace.campaign().soundEffects.back();
    EXPECT_EQ(added.displayName, "Thud");
    EXPECT_EQ(added.asset, WADSoundEffectPath::fromLeafName("spare.m4a"));
    EXPECT_EQ(added.mixLevel.rawValue(), 100);
    EXPECT_EQ(workspace.audio.selectedSoundEffectID, added.id);

    auto& list = *findVisible<ui::RowList>(page);
    doubleClickItem(list, {0, 1});
    QDialog& edit = *openDialog(editor.window);
    typeText(named(edit, "Display Name"), "Click Soft");
    click(edit, "Save");
    EXPECT_EQ(workspace.campaign().soundEffect("click")->displayName, "Click Soft");
    EXPECT_EQ(workspace.campaign().soundEffect("click")->mixLevel.rawValue(), 40);
    EXPECT_EQ(undoSteps(), 2u);
}

TEST_F(SettingsPages, ThePreviewPlaysTheSelectedCueUntilStoppedAndShowingAssignmentsFindsItsFirstUse)
{
    auto& page = editor.show<SoundEffectsPanel>();
    auto& list = *findVisible<ui::RowList>(page);
    clickItem(list, {0, 1});
    click(page, "Play Preview");
    EXPECT_EQ(list.row({0, 1}).symbol, "speaker.wave.2");
    click(page, "Stop Preview");
    EXPECT_EQ(list.row({0, 1}).symbol, "waveform");
    EXPECT_NE(findNamed(page, "Play Preview"), nullptr);

    click(page, "Show Assignments");
    EXPECT_EQ(workspace.destination(), EditorDestination::page(EditorDestination::Kind::audio));
    EXPECT_EQ(workspace.audio.section, GameAudioSection::soundEffects);
    EXPECT_EQ(workspace.audio.selectedAssignmentID, "interface:focus");
}

TEST_F(SettingsPages, TheAudioPageAssignsSoundsAndMusicAsOneStepEach)
{
    workspace.audio.section = GameAudioSection::soundEffects;
    workspace.audio.selectedAssignmentID = "mob:scout:fire";
    auto& page = editor.show<GameAudioPanel>();
    flushEvents();

    QWidget* scoutFire = QApplication::focusWidget();
    ASSERT_NE(scoutFire, nullptr);
    EXPECT_EQ(dynamic_cast<QComboBox&>(*scoutFire).currentText().toStdString(), "Click");

    choose(*scoutFire, "-none-");
    EXPECT_EQ(workspace.campaign().mob("scout")->soundEffects.fire, std::nullopt);
    EXPECT_EQ(workspace.audio.selectedAssignmentID, "mob:scout:fire");

    // The energy powerup's pickup is required, and shows that it has no sound until it is given one.
    auto& assignments = dynamic_cast<ui::RowList&>(named(page, "Sound Effect Assignments"));
    const auto& sections = assignments.sections();
    const std::string energy = workspace.campaign().powerup("energy")->displayName;
    const auto pickup =
        static_cast<std::size_t>(std::ranges::find(sections, energy, &ui::RowSection::title) - sections.begin());
    ASSERT_LT(pickup, sections.size());
    workspace.edit([&](VexmoorMapDocument& document) {
        edits::assignSoundEffect(document, std::nullopt, SoundEffectAssignmentTarget::powerup("energy"));
    });
    EXPECT_EQ(assignments.row({pickup, 0}).symbolHelp, "Required");
    EXPECT_EQ(assignments.row({pickup, 0}).subtitle, "-none-");
    clickItem(assignments, {pickup, 0});
    EXPECT_EQ(assignments.findChildren<QComboBox*>().size(), 1);
    choose(named(page, "Sound Effect"), "Spare");
    EXPECT_EQ(assignments.row({pickup, 0}).subtitle, "Spare");
    EXPECT_EQ(assignments.row({pickup, 0}).symbolHelp, "");
    EXPECT_EQ(workspace.campaign().powerup("energy")->pickupSoundEffectID, Identifier("spare"));
    EXPECT_EQ(workspace.audio.selectedAssignmentID, "powerup:energy");
    EXPECT_EQ(workspace.audio.selectedSoundEffectID, Identifier("spare"));

    choose(named(page, "Section"), "Game Music");
    EXPECT_THAT(pickerTitles(named(page, "Drone Track")), testing::Contains("drone.m4a"));
    choose(named(page, "Drone Track"), "None");
    EXPECT_EQ(workspace.campaign().gameAudio.drone.asset, std::nullopt);
    EXPECT_EQ(workspace.campaign().gameAudio.drone.mixLevel.rawValue(), 20);

    choose(named(page, "Section"), "Level Music");
    auto& levels = dynamic_cast<ui::RowList&>(named(page, "Level Music Assignments"));
    EXPECT_EQ(levels.sections()[0].title, "Level 1");
    EXPECT_EQ(levels.row({0, 1}).title, "Fight");
    clickItem(levels, {0, 1});
    choose(named(page, "Level 1 Fight"), "None");
    EXPECT_EQ(workspace.campaign().levels[0].fightMusicPath, std::nullopt);
    EXPECT_EQ(levels.row({0, 1}).subtitle, "None");
    EXPECT_EQ(levels.row({0, 1}).symbolHelp, "Required");
    // The clearing of the pickup above is one of them.
    EXPECT_EQ(undoSteps(), 5u);
}

/// At the limits of a campaign: 128 levels, 1,024 mobs, 1,024 powerups and 8,192 sound effects.
VXMMap capacityCampaign()
{
    VXMMap map = campaignWithClick();
    const MapLevel level = map.levels[0];
    std::vector<MapLevel> levels;
    for (int index = 0; index < 128; ++index) {
        MapLevel copy = level;
        copy.id = Uuid::random();
        levels.push_back(std::move(copy));
    }
    map.levels = MapLevelList(std::move(levels));
    const MapMob mob = map.mobs[0];
    const MapPowerup powerup = map.powerups[0];
    auto& mobs = map.mobs.edit();
    auto& powerups = map.powerups.edit();
    auto& sounds = map.soundEffects.edit();
    for (int index = static_cast<int>(mobs.size()); index < 1024; ++index) {
        MapMob copy = mob;
        copy.id = Identifier(fmt::format("mob{}", index));
        copy.displayName = fmt::format("Mob {}", index);
        mobs.push_back(std::move(copy));
    }
    for (int index = static_cast<int>(powerups.size()); index < 1024; ++index) {
        MapPowerup copy = powerup;
        copy.id = Identifier(fmt::format("powerup{}", index));
        copy.displayName = fmt::format("Powerup {}", index);
        powerups.push_back(std::move(copy));
    }
    for (int index = static_cast<int>(sounds.size()); index < 8192; ++index)
        sounds.push_back({Identifier(fmt::format("sound{}", index)), fmt::format("Sound {}", index),
                          WADSoundEffectPath::fromLeafName("click.m4a")});
    return map;
}

TEST(AudioPageAtTheLimits, MakesOnlyThePickerOfTheSelectedRowAndRevealsIt)
{
    WorkspaceWindow editor{VexmoorMapDocument(placeholderPackage(capacityCampaign()))};
    editor.workspace.audio.section = GameAudioSection::soundEffects;
    editor.workspace.audio.selectedAssignmentID = "mob:mob900:fire";
    auto& page = editor.show<GameAudioPanel>();
    flushEvents();

    auto& assignments = dynamic_cast<ui::RowList&>(named(page, "Sound Effect Assignments"));
    EXPECT_EQ(assignments.sections().size(), 2u + 1024u + 1024u);
    const auto pickers = assignments.findChildren<QComboBox*>();
    ASSERT_EQ(pickers.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), pickers[0]);
    EXPECT_EQ(pickers[0]->currentText().toStdString(), "Click");
    EXPECT_EQ(pickers[0]->count(), 8193);
    EXPECT_TRUE(assignments.viewport()->rect().contains(pickers[0]->geometry()));

    // A renamed cue reaches the choices and the rows at once.
    editor.perform([&] {
        editor.workspace.edit([](VexmoorMapDocument& document) {
            edits::replaceSoundEffect(document, Identifier("click"), "Snap",
                                      WADSoundEffectPath::fromLeafName("click.m4a"), AudioMixLevel::clamped(40));
        });
    });
    EXPECT_EQ(pickers[0]->currentText().toStdString(), "Snap");
    EXPECT_EQ(pickers[0]->itemText(2).toStdString(), "Snap");

    choose(named(page, "Section"), "Level Music");
    auto& levels = dynamic_cast<ui::RowList&>(named(page, "Level Music Assignments"));
    EXPECT_EQ(levels.sections().size(), 128u);
    EXPECT_EQ(levels.sections()[127].title, "Level 128");
    clickItem(levels, {1, 0});
    EXPECT_EQ(page.findChildren<QComboBox*>().size(), 2 + 1 + 1);  // the game music's two, and one in each list
    EXPECT_NE(findNamed(page, "Level 2 Idle"), nullptr);
}

TEST_F(SettingsPages, TheGameplayPageOffersOnlyMessageBoxesOfTheRightSize)
{
    auto& page = editor.show<GameplayPanel>();
    const auto titles = pickerTitles(named(page, "Image"));
    EXPECT_TRUE(contains(titles, std::string("box.png")));
    EXPECT_FALSE(contains(titles, std::string("tall-box.png")));
    choose(named(page, "Image"), "box.png");
    EXPECT_EQ(workspace.campaign().gameplay.managerMessageBoxImagePath, WADImagePath::fromLeafName("box.png"));

    choose(named(page, "Key Sprite"), "2 · Pickup");
    choose(named(page, "Flag Missing Sprite"), "0 · World Flag");
    EXPECT_EQ(workspace.campaign().gameplay.hud.key.spriteIndex, 2);
    EXPECT_EQ(workspace.campaign().gameplay.hud.flagMissing.spriteIndex, 0);
    EXPECT_EQ(workspace.campaign().gameplay.hud.flagCollected, GameplayHUDConfiguration{}.flagCollected);

    auto& flagCells = *named(page, "Flag Collected Sprite Cells").findChild<ui::CardGrid*>();
    clickItem(flagCells, {0, 2});
    EXPECT_EQ(workspace.campaign().gameplay.hud.flagCollected.spriteIndex, 2);
    pressKey(named(page, "Key Opacity"), Qt::Key_Left);
    EXPECT_EQ(workspace.campaign().gameplay.hud.key.alpha, 0.74);
    EXPECT_EQ(undoSteps(), 5u);
}

TEST_F(SettingsPages, TheFontPageNamesTheFontAndDrawsASample)
{
    auto& page = editor.show<GameFontPanel>();
    EXPECT_THAT(pickerTitles(named(page, "Font")), testing::Contains(workspace.campaign().terminalFont.leafName()));
    EXPECT_TRUE(contains(visibleTexts(page), workspace.campaign().terminalFont.rawValue()));
}

/// The visible widgets that run past the right edge of a widget that holds them, and the labels too narrow for their
/// text, and so are cut.
std::vector<std::string> cutWidgets(QWidget& window)
{
    std::vector<std::string> cut;
    const auto note = [&](QWidget& widget) {
        const QString name = widget.accessibleName();
        const auto* label = qobject_cast<QLabel*>(&widget);
        cut.push_back((label ? label->text() : name.isEmpty() ? widget.metaObject()->className() : name).toStdString());
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->width() == 0)
            continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label && !label->wordWrap() && widget->width() < widget->sizeHint().width()) {
            note(*widget);
            continue;
        }
        for (QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
            if (widget->mapTo(holder, QPoint(widget->width(), 0)).x() > holder->width()) {
                note(*widget);
                break;
            }
            if (holder == &window)
                break;
        }
    }
    return cut;
}

TEST(SettingsPagesBesideTheSidebar, FitTheRoomOfASmallScreenAtTwiceTheScale)
{
    // What a 1366 by 768 screen at twice the scale leaves beside the sidebar.
    constexpr QSize room{360, 330};
    const std::vector<std::pair<std::string, std::function<QWidget*(Workspace&)>>> pages{
        {"Gameplay", [](Workspace& workspace) { return new GameplayPanel(workspace); }},
        {"Kestrix", [](Workspace& workspace) { return new KestrixPanel(workspace); }},
        {"Audio", [](Workspace& workspace) { return new GameAudioPanel(workspace); }},
        {"Font", [](Workspace& workspace) { return new GameFontPanel(workspace); }},
    };
    for (const auto& [title, make] : pages) {
        WorkspaceWindow editor{
            VexmoorMapDocument(placeholderPackage(sampleCampaign(), {{"images/box.png", solidPng(24, 24)}}))};
        editor.add(make(editor.workspace), {900, 700});
        // As the editor's page area, which the window holds smaller than a page's least size when it has to.
        editor.window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
        resizeWindow(editor.window, room);
        EXPECT_LE(editor.window.minimumSizeHint().width(), room.width()) << title;
        EXPECT_THAT(cutWidgets(editor.window), testing::IsEmpty()) << title;
    }
}

}  // namespace
}  // namespace vxm
