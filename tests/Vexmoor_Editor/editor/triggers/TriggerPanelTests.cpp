#include "Vexmoor_Editor/editor/document/edits/TriggerEdits.h"
#include "Vexmoor_Editor/editor/triggers/TriggerPanel.h"
#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"
#include "Vexmoor_Editor/editor/widgets/controls/TerminalTextEditor.h"
#include "Vexmoor_Editor/editor/workspace/TriggerActions.h"
#include "tests/Vexmoor_Editor/editor/workspace/WorkspaceFixture.h"
#include "tests/support/WidgetEvents.h"

#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>
#include <stdexcept>

namespace vxm::test {
namespace {

using testing::Contains;
using testing::Not;

/// The panel on the first level of the workspace fixture, whose trigger has one chaser at (5, 3).
class TriggerPanelTest : public WorkspaceFixture {
protected:
    static constexpr Uuid messageID{8, 8};

    static VexmoorMapDocument documentWithMessage()
    {
        VexmoorMapDocument document = makeDocument();
        const VXMMap campaign = document.campaign();
        edits::addTrigger(document, {messageID, {{1, 5}}, MapTriggerAction::managerMessage("Keep left.")}, levelID(1),
                          campaign);
        return document;
    }

    TriggerPanelTest()
    {
        window.perform([&] { workspace.selectAssetPanelSection(AssetPanelSection::triggers); });
    }

    TriggerCanvasPresentation presentation() { return actions::triggerPresentation(workspace).value(); }
    const MapLevel& shownLevel() { return *workspace.currentLevel(); }
    ui::RowList& list(const std::string& name) { return dynamic_cast<ui::RowList&>(named(panel, name)); }

    WorkspaceWindow window{documentWithMessage()};
    Workspace& workspace = window.workspace;
    TriggerPanel& panel = window.show<TriggerPanel>({380, 900});
};

TEST_F(TriggerPanelTest, ANewEnemyTriggerIsPaintedPlacedAndCreatedAsOneStep)
{
    EXPECT_THAT(visibleTexts(panel), Contains("No Trigger Selected"));
    click(panel, "New Enemy Trigger");
    EXPECT_THAT(visibleTexts(panel), Contains("New Enemy Trigger"));
    EXPECT_FALSE(named(panel, "Create Trigger").isEnabled());
    window.perform([&] { presentation().onRegionGestureBegan(TriggerRegionGestureKind::paint, {{1, 1}}); });
    window.perform([&] { presentation().onRegionGestureCommitted({{1, 1}}); });

    choose(named(panel, "Trigger Pane"), "Enemies");
    click(panel, "Add Enemy");
    EXPECT_FALSE(named(panel, "Add Enemy").isEnabled());
    EXPECT_THAT(visibleTexts(panel), Contains("Click a clear map cell to place the enemy."));
    EXPECT_EQ(list("Trigger Enemies").row({0, 0}).title, "1. Chaser · Waiting for a cell · Up");
    window.perform([&] { presentation().onSelectCell({1, 0}); });
    choose(named(panel, "Facing"), "Down");
    EXPECT_EQ(list("Trigger Enemies").row({0, 0}).title, "1. Chaser · 1,0 · Down");
    EXPECT_FALSE(workspace.history().canUndo());

    click(panel, "Create Trigger");
    EXPECT_FALSE(workspace.triggerWorkspace.draft());
    EXPECT_FALSE(workspace.showDraftConflictDialog);
    EXPECT_EQ(shownLevel().triggers.size(), 3U);
    EXPECT_THAT(visibleTexts(panel), Contains("Trigger 3"));
    window.perform([&] { workspace.history().undo(); });
    EXPECT_EQ(shownLevel().triggers.size(), 2U);
    EXPECT_FALSE(workspace.history().canUndo());
}

TEST_F(TriggerPanelTest, RefusalsAreTriggerErrorsAndDeletingAsksFirst)
{
    clickItem(list("Level Triggers"), {0, 0});
    choose(named(panel, "Trigger Pane"), "Enemies");
    clickItem(list("Trigger Enemies"), {0, 0});
    click(panel, "Remove");
    EXPECT_EQ(answerAlert(window.window), "Trigger Error: A trigger must contain at least one enemy spawn.");
    EXPECT_EQ(shownLevel().triggers[0].action.spawns().size(), 1U);

    click(panel, "Delete Trigger");
    EXPECT_EQ(answerAlert(window.window, "Cancel"),
              "Delete Trigger?: The trigger and what it does are removed from the level.");
    EXPECT_EQ(shownLevel().triggers.size(), 2U);
    click(panel, "Delete Trigger");
    answerAlert(window.window, "Delete");
    EXPECT_EQ(shownLevel().triggers.size(), 1U);
    EXPECT_THAT(visibleTexts(panel), Contains("No Trigger Selected"));
}

TEST_F(TriggerPanelTest, AMessageIsCheckedAsItIsTypedAndSavedAsOneStep)
{
    clickItem(list("Level Triggers"), {0, 1});
    choose(named(panel, "Trigger Pane"), "Message");
    auto& editor = *findVisible<ui::TerminalTextEditor>(panel);
    typeText(editor, "manager: hold");
    EXPECT_THAT(visibleTexts(panel), Contains("Author only the message body; the game adds the MANAGER: prefix."));
    EXPECT_FALSE(named(panel, "Save Message").isEnabled());

    typeText(editor, "Hold the line.");
    EXPECT_THAT(visibleTexts(panel), Not(Contains("Author only the message body; the game adds the MANAGER: prefix.")));
    EXPECT_EQ(shownLevel().triggers[1].action.message(), "Keep left.");
    click(panel, "Save Message");
    EXPECT_EQ(shownLevel().triggers[1].action.message(), "Hold the line.");
    EXPECT_FALSE(named(panel, "Save Message").isEnabled());
    window.perform([&] { workspace.history().undo(); });
    EXPECT_EQ(shownLevel().triggers[1].action.message(), "Keep left.");
    EXPECT_FALSE(workspace.history().canUndo());
}

TEST_F(TriggerPanelTest, AMessageProblemThatAppearsBelowTheRowsInSightIsScrolledIntoView)
{
    // As beside a laptop's canvas: the trigger shows its list, its pane picker and the top of its message.
    window.window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window.window.setMinimumSize(0, 0);
    resizeWindow(window.window, {286, 440});
    clickItem(list("Level Triggers"), {0, 1});
    choose(named(panel, "Trigger Pane"), "Message");
    auto& editor = *findVisible<ui::TerminalTextEditor>(panel);
    typeText(editor, "");
    flushEvents();
    QLabel* line = nullptr;
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == "A manager message must contain non-whitespace text.")
            line = label;
    }
    ASSERT_NE(line, nullptr);
    for (QWidget* holder = line->parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(holder)) {
            const QRect shown(line->mapTo(area->viewport(), QPoint()), line->size());
            EXPECT_TRUE(area->viewport()->rect().contains(shown)) << shown.y() << " of " << area->viewport()->height();
        }
    }
}

TEST_F(TriggerPanelTest, EachTriggerAndEachDraftIsShownFromItsTop)
{
    window.window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window.window.setMinimumSize(0, 0);
    resizeWindow(window.window, {286, 440});
    const auto scrolledEditor = [&] {
        QWidget& pane = named(panel, "Trigger Pane");
        for (QWidget* holder = pane.parentWidget(); holder; holder = holder->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(holder))
                return area->verticalScrollBar();
        }
        throw std::runtime_error("the trigger is not in a scroll area");
    };
    // From a message scrolled to its end, to a new draft, and from that draft back to a trigger.
    const std::vector<std::function<void()>> nextOnes{
        [&] { click(panel, "New Message Trigger"); },
        [&] {
            window.perform([&] { workspace.requestDiscardTriggerDraft(); });
            clickItem(list("Level Triggers"), {0, 1});
        },
    };
    clickItem(list("Level Triggers"), {0, 1});
    for (std::size_t index = 0; index < nextOnes.size(); ++index) {
        choose(named(panel, "Trigger Pane"), "Message");
        QScrollBar* bar = scrolledEditor();
        ASSERT_GT(bar->maximum(), 0) << "the trigger must be taller than the panel";
        bar->setValue(bar->maximum());
        nextOnes[index]();
        flushEvents();
        EXPECT_EQ(scrolledEditor()->value(), 0) << index;
    }
}

TEST_F(TriggerPanelTest, OnAShortPanelTheHeaderKeepsItsHeightAndNothingBelowItOverlaps)
{
    // As in the editor's window, which a small screen may hold smaller than its content's least size.
    window.window.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    window.window.setMinimumSize(0, 0);
    QWidget& add = named(panel, "New Enemy Trigger");
    QWidget& triggers = named(panel, "Level Triggers");
    const auto text = [&](const std::string& shown) -> QWidget& {
        for (QLabel* label : panel.findChildren<QLabel*>()) {
            if (label->text().toStdString() == shown)
                return *label;
        }
        throw std::runtime_error("no label " + shown);
    };
    QWidget& nothingChosen = text("No Trigger Selected");
    QWidget& hint = text("Click a trigger on the map or in the list, or add a new one.");
    const auto topOf = [&](const QWidget& widget) { return widget.mapTo(&panel, QPoint()).y(); };
    const auto bottomOf = [&](const QWidget& widget) { return topOf(widget) + widget.height(); };
    const int header = bottomOf(add);
    // Room for the list and a little of what is below it, for a little of the list, and for half the header.
    for (const int height : {header + triggers.height() + 40, header + 30, header / 2}) {
        resizeWindow(window.window, {380, height});
        EXPECT_EQ(add.height(), add.sizeHint().height()) << height;
        EXPECT_EQ(bottomOf(add), header) << height;
        EXPECT_LE(bottomOf(triggers), topOf(nothingChosen)) << height;
        EXPECT_LE(bottomOf(nothingChosen), topOf(hint)) << height;
        EXPECT_GE(hint.height(), hint.heightForWidth(hint.width())) << height;
    }
}

}  // namespace
}  // namespace vxm::test
