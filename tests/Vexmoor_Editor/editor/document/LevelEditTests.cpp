#include "tests/Vexmoor_Editor/editor/document/DocumentFixture.h"

namespace vxm::test {
namespace {

using namespace testing;
using LevelEdits = DocumentFixture;
using Tool = MapEditingTool;

constexpr Uuid unknownID{0, 1};
const std::string unknownLevelText = "Unknown level ID: 00000000-0000-0000-0000-000000000001.";

TEST_F(LevelEdits, DuplicatesMovesAndRemovesLevels)
{
    const auto order = [&] {
        std::vector<Uuid> ids;
        std::ranges::transform(campaign().levels, std::back_inserter(ids), &MapLevel::id);
        return ids;
    };
    const Uuid first = levelID(0);
    const Uuid second = levelID(1);
    const Uuid copy = edits::duplicateLevel(document, first);
    const Uuid added = edits::addLevel(document);
    EXPECT_THAT(order(), ElementsAre(first, copy, second, added));
    EXPECT_EQ(level(1).triggers, level(0).triggers);

    edits::moveLevels(document, {0, 3}, 2);
    EXPECT_THAT(order(), ElementsAre(copy, first, added, second));
    edits::moveLevels(document, {0}, 4);
    EXPECT_THAT(order(), ElementsAre(first, added, second, copy));

    for (const Uuid id : {first, added, copy})
        edits::removeLevel(document, id);
    EXPECT_REFUSED(edits::removeLevel(document, unknownID), unknownLevelText);
    EXPECT_REFUSED(edits::removeLevel(document, second), "A map must contain at least one level.");
}

TEST_F(LevelEdits, TheCommitRefusesValuesThatTheSettersLetThrough)
{
    EXPECT_REFUSED(edits::setParTime(document, 0, levelID()), HasSubstr("parTime"));
    EXPECT_REFUSED(edits::setParTime(document, std::nan(""), levelID()), Not(IsEmpty()));
    EXPECT_REFUSED(edits::setSurvivorCount(document, 0, levelID()), HasSubstr("survivorCount"));
    EXPECT_REFUSED(edits::setFloorImage(document, image("absent.png"), levelID()), HasSubstr("absent.png"));
    EXPECT_REFUSED(edits::applyTool(document, {8, 0}, Tool::start(), levelID()), HasSubstr("8,0"));
}

TEST_F(LevelEdits, MessagesMustSuitTheFontButBriefingsNeedNot)
{
    edits::setBriefingText(document, " 戦車\n", levelID());
    EXPECT_EQ(level().briefingText, "戦車");
    EXPECT_THAT(terminalFontPaths(document), IsEmpty());
    EXPECT_REFUSED(edits::setTerminalFont(document, campaign().terminalFont), HasSubstr("Level 1"));
    edits::setBriefingText(document, " \n", levelID());
    EXPECT_EQ(level().briefingText, std::nullopt);
    EXPECT_THAT(terminalFontPaths(document), ElementsAre(campaign().terminalFont));

    EXPECT_REFUSED(edits::setOnLevelStartManagerMessage(document, "戦車", levelID(1)), HasSubstr("Level 2"));
    EXPECT_REFUSED(edits::setOnLevelStartManagerMessage(document, "MANAGER: Hi", unknownID), HasSubstr("MANAGER:"));
    EXPECT_REFUSED(edits::setOnLevelStartManagerMessage(document, "Hi", unknownID), unknownLevelText);
    edits::setOnLevelStartManagerMessage(document, " Hi ", levelID());
    EXPECT_EQ(level().onLevelStartManagerMessage, "Hi");

    document = VexmoorMapDocument(VexmoorMapDocument::newDocumentCampaign());
    EXPECT_REFUSED(edits::setOnLevelStartManagerMessage(document, "Hi", levelID()),
                   "The WAD does not contain fonts/Ac437_IBM_VGA_9x16.ttf.");
}

TEST_F(LevelEdits, AStrokeIsPaintedWholeOrNotAtAll)
{
    const std::string bent =
        "Key walls must be painted as separate straight horizontal or vertical runs without bends or branches.";
    EXPECT_REFUSED(edits::paint(document, Cells{{3, 2}, {4, 2}, {4, 3}}, Tool::tile("door"), levelID()), bent);
    edits::paint(document, Cells{{3, 2}, {4, 2}}, Tool::tile("door"), levelID());
    EXPECT_REFUSED(edits::paint(document, Cells{{4, 3}}, Tool::tile("door"), levelID()), bent);
    EXPECT_REFUSED(edits::paint(document, Cells{{0, 1}, {1, 1}}, Tool::flag(), levelID()), HasSubstr("1,1"));
    EXPECT_REFUSED(edits::paint(document, Cells{{0, 1}}, Tool::tile("door"), unknownID), IsEmpty());

    edits::paint(document, Cells{{0, 1}, {0, 2}, {-1, 2}}, Tool::start(), levelID());
    EXPECT_EQ(level().startCell, (MapCell{0, 2}));
}

TEST_F(LevelEdits, ARectangleIsPaintedRowByRow)
{
    EXPECT_REFUSED(edits::paintRectangle(document, {}, Tool::exit(), levelID()),
                   "Rectangle painting is available for tiles, mobs, powerups, and flags.");
    const Uuid id = edits::addLevel(document);
    edits::paintRectangle(document, {5, 2}, {4, 3}, Tool::flag(), id);
    const auto flag = MapEntityPlacement::flag;
    EXPECT_THAT(*level(2).entities, ElementsAre(flag({4, 2}), flag({5, 2}), flag({4, 3}), flag({5, 3})));
}

TEST_F(LevelEdits, AFillStopsAtOtherTilesAndDoesNotCrossCorners)
{
    document = VexmoorMapDocument(placeholderPackage(playableCampaign({drawnLevel({"..#S", ".#..", "#..#"})})));
    EXPECT_REFUSED(edits::fill(document, {0, 0}, Tool::flag(), levelID()), "Fill requires an active tile brush.");
    edits::fill(document, {0, 1}, Tool::tile("decal"), levelID());
    edits::fill(document, {1, 1}, Tool::tile("laser"), levelID());
    EXPECT_THAT(*level().placements, UnorderedElementsAreArray(*drawnLevel({",,#S", ",L..", "#..#"}).placements));

    edits::resizeLevel(document, levelID(), 2'000'000'000, 3, LevelResizeAnchor::topLeft);
    EXPECT_REFUSED(edits::fill(document, {3, 1}, Tool::tile("decal"), levelID()),
                   "Gameplay capacity 'level width' is 2000000000 for Level 1; the supported limit is 128.");
}

TEST_F(LevelEdits, ErasingTakesWhatTheToolPlaces)
{
    const Cells everything{{0, 0}, {2, 0}, {2, 1}, {6, 2}, {0, 3}, {2, 3}, {7, 3}, {4, 4}};
    const MapLevel original = level();
    edits::applyTool(document, {2, 1}, Tool::breachPanel(), levelID());
    EXPECT_NE(level(), original);
    for (const Tool& tool : {Tool::breachPanel(), Tool::start(), Tool::powerup("fragment"), Tool::key("gate")})
        edits::erase(document, everything, tool, levelID());
    EXPECT_EQ(level(), original);

    edits::erase(document, everything, Tool::mob("turret"), levelID());
    EXPECT_THAT(*level().entities, AllOf(SizeIs(3), Each(Property(&MapEntityPlacement::isMob, false))));

    EXPECT_REFUSED(edits::universalErase(document, everything, unknownID), unknownLevelText);
    edits::universalErase(document, everything, levelID());
    EXPECT_TRUE(level().entities.empty());
    EXPECT_EQ(level().placements.size(), original.placements.size() - 1);
    EXPECT_EQ(level().exitCell, std::nullopt);
    EXPECT_EQ(level().triggers, original.triggers);
}

TEST_F(LevelEdits, TriggerEditsRefuseAnOlderState)
{
    const VXMMap baseline = campaign();
    const MapTrigger trigger{unknownID, {{4, 0}}, MapTriggerAction::managerMessage("Hello.")};
    edits::addTrigger(document, trigger, levelID(), baseline);
    EXPECT_REFUSED(edits::addTrigger(document, trigger, levelID(), baseline), StartsWith("The map changed"));
    EXPECT_REFUSED(edits::addTrigger(document, trigger, levelID(), campaign()), EndsWith("already exists."));

    const MapTrigger moved{trigger.id, {{5, 0}}, trigger.action};
    const MapTrigger unreadable{trigger.id, trigger.cells, MapTriggerAction::managerMessage("戦車")};
    EXPECT_REFUSED(edits::replaceTrigger(document, trigger, level().triggers[0], unknownID), HasSubstr("preserve"));
    EXPECT_REFUSED(edits::replaceTrigger(document, trigger, unreadable, levelID()), HasSubstr("戦車"));
    edits::replaceTrigger(document, trigger, moved, levelID());
    EXPECT_EQ(*document.trigger(trigger.id, levelID()), moved);

    EXPECT_REFUSED(edits::removeTrigger(document, trigger, levelID()), StartsWith("The trigger changed"));
    edits::removeTrigger(document, moved, levelID());
    EXPECT_REFUSED(edits::removeTrigger(document, moved, levelID()), StartsWith("Unknown trigger ID"));
    EXPECT_TRUE(campaign() == baseline);
}

TEST_F(LevelEdits, AResizeMovesTheContentsWithItsAnchor)
{
    using enum LevelResizeAnchor;
    const MapLevel room = drawnLevel({".....", ".....", "..S..", ".....", "....."});
    EXPECT_EQ(resized(room, 8, 2, center).startCell, (MapCell{3, 1}));
    EXPECT_EQ(resized(room, 8, 9, topRight).startCell, (MapCell{5, 2}));
    EXPECT_EQ(resized(room, 8, 9, bottomLeft).startCell, (MapCell{2, 6}));

    edits::universalErase(document, Cells{{6, 2}}, levelID());
    EXPECT_EQ(resizePlan(document, levelID(), 5, 5, topLeft),
              (LevelResizePlan{5, 5, 1, 0, 1, 1, 1, true, {0, 0}, {0, 0}, false}));
    EXPECT_EQ(resizePlan(document, levelID(), 7, 5, right),
              (LevelResizePlan{7, 5, 0, 1, 0, 1, 1, false, {0, 0}, {0, 0}, true}));
    EXPECT_NE(errorText([&] { return resizePlan(document, levelID(), 8, 4, top); }), "") << "an empty trigger";
    EXPECT_REFUSED(edits::resizeLevel(document, levelID(), 0, 5, top),
                   "Level width and height must both be at least 1.");

    const MapLevel original = level();
    edits::resizeLevel(document, levelID(), 12, 9, bottomRight);
    EXPECT_EQ(level().exitCell, (MapCell{11, 7}));
    edits::resizeLevel(document, levelID(), 8, 5, bottomRight);
    EXPECT_EQ(level(), original);
}

}  // namespace
}  // namespace vxm::test
