#include "Vexmoor_Editor/editor/triggers/TriggerPanel.h"

#include "Platform/base/Text.h"
#include "Platform/base/Utility.h"
#include "VXMMapCore/validation/ManagerMessage.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/Sprites.h"
#include "Vexmoor_Editor/editor/workspace/TriggerActions.h"

#include <QScrollArea>
#include <QScrollBar>

namespace vxm {
namespace {

constexpr int listHeight = 140;
constexpr int enemyListHeight = 124;
constexpr int messageHeight = 132;

std::string_view title(MapFacing facing)
{
    switch (facing) {
    case MapFacing::up: return "Up";
    case MapFacing::upRight: return "Up Right";
    case MapFacing::right: return "Right";
    case MapFacing::downRight: return "Down Right";
    case MapFacing::down: return "Down";
    case MapFacing::downLeft: return "Down Left";
    case MapFacing::left: return "Left";
    case MapFacing::upLeft: return "Up Left";
    }
    fatal("Unknown facing");
}

std::string counted(std::size_t count, std::string_view singular, std::string_view plural)
{
    return fmt::format("{} {}", count, count == 1 ? singular : plural);
}

std::string cellText(MapCell cell)
{
    return fmt::format("{},{}", cell.x, cell.y);
}

/// The first line of a message, for a row.
std::string messagePreview(const std::string& message)
{
    const std::string body = text::trimmed(message);
    const std::size_t end = body.find('\n');
    return end == std::string::npos ? body : body.substr(0, end) + " …";
}

std::string summary(const MapTrigger& trigger)
{
    const std::string cells = counted(trigger.cells.size(), "cell", "cells");
    if (trigger.action.isManagerMessage())
        return fmt::format("{} · {}", cells, messagePreview(trigger.action.message()));
    return fmt::format("{} · {}", cells, counted(trigger.action.spawns().size(), "enemy", "enemies"));
}

/// What the panel's editor shows: a draft, or the selected trigger.
struct EditedTrigger {
    bool isDraft = false;
    std::optional<Uuid> selected;

    bool operator==(const EditedTrigger&) const = default;
};

std::string mobName(const VXMMap& campaign, Identifier mobID)
{
    const MapMob* mob = campaign.mob(mobID);
    return mob ? mob->displayName : mobID.str();
}

}  // namespace

TriggerPanel::TriggerPanel(Workspace& workspace, QWidget* parent) : Page(workspace, parent)
{
    ui::setErrorTitle(this, "Trigger Error");
    const auto hasLevel = [this] { return this->workspace().currentLevel() != nullptr; };
    const auto canStart = [this, hasLevel] { return hasLevel() && !isCreating(); };

    const ui::View newEnemies = ui::iconButton("bolt.horizontal.circle", "New Enemy Trigger", [this] {
                                    actions::startTriggerDraft(this->workspace(), TriggerDraftKind::enemySpawns);
                                }).enabledIf(canStart);
    const ui::View newMessage = ui::iconButton("message", "New Message Trigger", [this] {
                                    actions::startTriggerDraft(this->workspace(), TriggerDraftKind::managerMessage);
                                }).enabledIf(canStart);
    const auto count = [this] {
        const MapLevel* level = this->workspace().currentLevel();
        return level ? std::to_string(level->triggers.size()) : std::string();
    };
    const ui::View header =
        ui::row({ui::sectionHeader("Triggers", count, {newEnemies, newMessage})}, {.margins = ui::inset(12, 8)});

    const ui::View noLevel =
        ui::emptyState(ui::EmptyState{"No Level", "square.slash", "Choose a level to edit its triggers."})
            .visibleIf([hasLevel] { return !hasLevel(); });
    const ui::View nothingChosen =
        ui::emptyState(ui::EmptyState{"No Trigger Selected", "bolt.horizontal.circle",
                                      "Click a trigger on the map or in the list, or add a new one."})
            .visibleIf([this, hasLevel] { return hasLevel() && !isEditing(); });
    const ui::View edited = ui::scrolling(editor()).visibleIf([this] { return isEditing(); }).grow();
    // Another trigger, or a new draft, is shown from its top, its heading and pane picker in sight.
    ui::onRefresh(edited, [this, area = static_cast<QScrollArea*>(static_cast<QWidget*>(edited)),
                           shown = std::make_shared<std::optional<EditedTrigger>>()] {
        const EditedTrigger now{isCreating(), this->workspace().triggerWorkspace.selectedTriggerID()};
        if (*shown != now)
            area->verticalScrollBar()->setValue(0);
        *shown = now;
    });

    // The list keeps its height over the trigger or the empty state: short of room for all, they scroll as one.
    const ui::View below = ui::scrolling(
        ui::column({triggerList().visibleIf(hasLevel), ui::divider(), edited, nothingChosen.grow(), noLevel.grow()},
                   {.spacing = 0}));
    ui::setContent(this, ui::surface(ui::Surface::window, ui::headerOverContent(header, below)));
}

void TriggerPanel::settle()
{
    const auto& selected = workspace().triggerWorkspace.selectedTriggerID();
    if (messageEdit_ && (isCreating() || messageEditTriggerID_ != selected)) {
        messageEdit_.reset();
        messageEditTriggerID_.reset();
    }
}

ui::View TriggerPanel::triggerList()
{
    auto* list = new ui::RowList(ui::RowStyle::twoLines, [this] {
        ui::RowSection section;
        const MapLevel* level = workspace().currentLevel();
        if (!level)
            return std::vector{section};
        const TriggerWorkspaceCoordinator& triggers = workspace().triggerWorkspace;
        section.count = level->triggers.size();
        section.emptyText = "No Triggers";
        section.emptySymbol = "bolt.horizontal.circle";
        for (std::size_t index = 0; index < level->triggers.size(); ++index) {
            if (!isCreating() && level->triggers[index].id == triggers.selectedTriggerID())
                section.selected = index;
        }
        section.row = [level, creating = isCreating()](std::size_t index) {
            const MapTrigger& trigger = level->triggers[index];
            return ui::Row{.title = fmt::format("Trigger {}", index + 1),
                           .subtitle = summary(trigger),
                           .symbol = trigger.action.isManagerMessage() ? "message" : "bolt.horizontal.circle",
                           .isInert = creating};
        };
        section.select = [this, level](std::size_t index) {
            if (!isCreating())
                workspace().triggerWorkspace.selectTrigger(level->triggers[index].id);
        };
        return std::vector{section};
    });
    return ui::View(list).accessibleName("Level Triggers").height(listHeight);
}

ui::View TriggerPanel::editor()
{
    TriggerWorkspaceCoordinator& triggers = workspace().triggerWorkspace;
    const auto heading = [this] {
        if (const auto& draft = workspace().triggerWorkspace.draft())
            return std::string(draft->kind == TriggerDraftKind::enemySpawns ? "New Enemy Trigger"
                                                                            : "New Message Trigger");
        const MapLevel* level = workspace().currentLevel();
        const MapTrigger* trigger = selectedTrigger();
        return level && trigger ? fmt::format("Trigger {}", trigger - level->triggers.data() + 1) : std::string();
    };
    const auto detail = [this] { return isCreating() ? std::string("Draft") : std::string(); };

    const auto pane = ui::binding([&triggers] { return triggers.pane(); },
                                  [&triggers](TriggerWorkspacePane chosen) { triggers.selectPane(chosen); });
    const auto panes = [this] {
        using enum TriggerWorkspacePane;
        std::vector<ui::Choice<TriggerWorkspacePane>> choices{{activationArea, "Area", "rectangle.dashed"}};
        if (showsMessage())
            choices.push_back({managerMessage, "Message", "message"});
        else
            choices.push_back({enemies, "Enemies", "person.2"});
        return choices;
    };
    const ui::View paneControl = ui::segmentedControl("Trigger Pane", {pane, panes});

    const auto shows = [&triggers](TriggerWorkspacePane shown) {
        return [&triggers, shown] { return triggers.pane() == shown; };
    };
    return ui::column(
        {ui::sectionHeader(heading, detail), paneControl,
         areaPane().visibleIf(shows(TriggerWorkspacePane::activationArea)),
         enemiesPane().visibleIf(shows(TriggerWorkspacePane::enemies)),
         messagePane().visibleIf(shows(TriggerWorkspacePane::managerMessage)), issuesView(), commands(), ui::spacer()},
        {.spacing = 12, .margins = ui::inset(12)});
}

ui::View TriggerPanel::areaPane()
{
    const auto cells = [this] {
        const MapLevel* level = workspace().currentLevel();
        const std::size_t count = level ? workspace().triggerWorkspace.regionCells(*level).size() : 0;
        return counted(count, "cell", "cells");
    };
    const auto advice = [this] {
        return isCreating() ? std::string("Paint the cells that set the trigger off on the map.")
                            : std::string("Paint or erase cells on the map to change where the trigger fires.");
    };
    const auto message = [this] { return workspace().triggerWorkspace.interactionMessage().value_or(""); };
    return ui::column({ui::notice("paintbrush", advice), ui::label(cells, ui::TextRole::caption, ui::Tone::secondary),
                       ui::notice("exclamationmark.triangle", message, ui::Tone::warning).visibleIf([message] {
                           return !message().empty();
                       })},
                      {.spacing = 6});
}

ui::View TriggerPanel::enemiesPane()
{
    TriggerWorkspaceCoordinator& triggers = workspace().triggerWorkspace;
    auto* list = new ui::RowList(ui::RowStyle::thumbnail, [this] {
        ui::RowSection section;
        const MapLevel* level = workspace().currentLevel();
        if (!level)
            return std::vector{section};
        const TriggerWorkspaceCoordinator& coordinator = workspace().triggerWorkspace;
        auto rows = std::make_shared<TriggerWorkspaceCoordinator::SpawnRows>(coordinator.spawnRows(*level));
        section.count = rows->size();
        section.emptyText = "No Enemies";
        section.emptySymbol = "person.2";
        for (std::size_t index = 0; index < rows->size(); ++index) {
            if ((*rows)[index].first == coordinator.selectedSpawn())
                section.selected = index;
        }
        section.row = [this, rows](std::size_t index) {
            const TriggerSpawnRow& row = (*rows)[index].second;
            const MapMob* mob = campaign().mob(row.mobID);
            const std::string place = row.cell ? cellText(*row.cell) : std::string("Waiting for a cell");
            return ui::Row{.title = fmt::format("{}. {} · {} · {}", index + 1, mobName(campaign(), row.mobID), place,
                                                title(row.facing)),
                           .image = mob ? spriteImage(document(), *mob) : QImage(),
                           // A spawn whose mob is gone keeps its title in line with the others.
                           .reservesSymbolSpace = true};
        };
        section.select = [this, rows](std::size_t index) {
            workspace().triggerWorkspace.selectSpawn((*rows)[index].first);
        };
        return std::vector{section};
    });

    const auto mobChoices = [this] {
        std::vector<ui::Choice<Identifier>> choices;
        for (const MapMob& mob : campaign().mobs)
            choices.push_back({mob.id, mob.displayName});
        return choices;
    };
    const auto mob = ui::binding([this] { return selectedEnemy() ? selectedEnemy()->second.mobID : Identifier(); },
                                 [this](Identifier chosen) {
                                     if (const auto enemy = selectedEnemy())
                                         transact([&](auto& document) {
                                             workspace().triggerWorkspace.setEnemyMob(enemy->first, chosen, document);
                                         });
                                 });
    std::vector<ui::Choice<MapFacing>> facingChoices;
    for (const MapFacing facing : allCases<MapFacing>())
        facingChoices.push_back({facing, std::string(title(facing))});
    const auto facing =
        ui::binding([this] { return selectedEnemy() ? selectedEnemy()->second.facing : MapFacing::up; },
                    [this](MapFacing chosen) {
                        if (const auto enemy = selectedEnemy())
                            transact([&](auto& document) {
                                workspace().triggerWorkspace.setEnemyFacing(enemy->first, chosen, document);
                            });
                    });
    const auto hasEnemy = [this] { return selectedEnemy().has_value(); };
    const ui::View mobPicker = ui::picker({mob, mobChoices}).accessibleName("Mob").grow();
    const ui::View facingPicker = ui::picker({facing, facingChoices}).accessibleName("Facing").grow();

    const ui::View move = ui::button("mappin.and.ellipse", "Move",
                                     [this] {
                                         if (const auto enemy = selectedEnemy())
                                             workspace().triggerWorkspace.beginSpawnMove(enemy->first, document());
                                     })
                              .help("Click a map cell to move the selected enemy there")
                              .enabledIf([this] { return selectedEnemy() && selectedEnemy()->second.cell; });
    const ui::View remove =
        ui::button("trash", "Remove", [this] {
            if (const auto enemy = selectedEnemy())
                transact([&](auto& document) { workspace().triggerWorkspace.removeEnemy(enemy->first, document); });
        }).enabledIf(hasEnemy);
    const ui::View add =
        ui::button("plus", "Add Enemy",
                   [this] {
                       const MapLevel* level = workspace().currentLevel();
                       if (level && !campaign().mobs.empty())
                           workspace().triggerWorkspace.addEnemy(campaign().mobs.front().id, *level);
                   })
            .help([this] {
                return campaign().mobs.empty() ? std::string("Define a mob before adding enemies")
                                               : std::string("Add an enemy, then click its map cell");
            })
            .enabledIf([this, &triggers] { return !campaign().mobs.empty() && !triggers.isPlacingEnemy(); });

    const auto message = [this] { return workspace().triggerWorkspace.interactionMessage().value_or(""); };
    const ui::View selected =
        ui::column({ui::row({ui::label("Mob", ui::TextRole::caption, ui::Tone::secondary).width(48), mobPicker}),
                    ui::row({ui::label("Facing", ui::TextRole::caption, ui::Tone::secondary).width(48), facingPicker}),
                    ui::row({move, remove, ui::spacer()})},
                   {.spacing = 6});
    return ui::column(
        {ui::View(list).accessibleName("Trigger Enemies").height(enemyListHeight), selected.visibleIf(hasEnemy),
         ui::row({add, ui::spacer()}),
         ui::notice("hand.tap.fill", message, ui::Tone::accent).visibleIf([message] { return !message().empty(); })},
        {.spacing = 8});
}

ui::View TriggerPanel::messagePane()
{
    const auto text =
        ui::binding([this] { return messageText(); }, [this](const std::string& typed) { setMessageText(typed); });
    const ui::View box =
        ui::View(ui::textBox(text, std::string(MapTriggerValidation::managerPrefix))).accessibleName("Message");
    const auto problem = [this] {
        const auto issues = MapTriggerValidation::validateManagerMessage(messageText());
        return issues.empty() ? std::string() : issues.front().description();
    };
    const auto lines = [this] {
        const std::size_t count = MapTriggerValidation::managerMessageLines(messageText()).size();
        return fmt::format("{} of {} popup lines", count, MapTriggerValidation::maximumManagerMessageLineCount);
    };
    const ui::View save = ui::button(
                              "Save Message", [this] { saveMessage(); }, ui::ButtonRole::primary)
                              .enabledIf([this, problem] { return hasMessageEdit() && problem().empty(); });
    const ui::View revert =
        ui::button("Revert", [this] { messageEdit_.reset(); }).enabledIf([this] { return hasMessageEdit(); });
    const ui::View problemLine = ui::notice("exclamationmark.triangle", problem, ui::Tone::error).visibleIf([problem] {
        return !problem().empty();
    });
    ui::scrollIntoViewWhenShown(problemLine);
    return ui::column(
        {ui::View(box).height(messageHeight), ui::label(lines, ui::TextRole::caption, ui::Tone::secondary), problemLine,
         ui::row({ui::spacer(), revert, save}).visibleIf([this] { return !isCreating(); })},
        {.spacing = 6});
}

ui::View TriggerPanel::issuesView()
{
    const auto issues = [this] {
        std::vector<std::string> texts;
        const TriggerWorkspaceCoordinator& triggers = workspace().triggerWorkspace;
        if (const auto& draft = triggers.draft();
            draft && contains(draft->spawns | std::views::transform(&TriggerSpawnRow::cell), std::nullopt))
            texts.push_back("Place every enemy on the map before creating the trigger.");
        for (const MapTriggerValidationIssue& issue : triggers.issues(campaign()))
            texts.push_back(issue.description());
        return texts;
    };
    const auto problems = [issues] { return text::join(issues(), "\n"); };
    const auto ready = [this] {
        return isCreating() ? std::string("Ready to create.") : std::string("The trigger is ready for play.");
    };
    return ui::column(
        {ui::label("Issues", ui::TextRole::headline),
         ui::notice("exclamationmark.triangle", problems, ui::Tone::warning).visibleIf([problems] {
             return !problems().empty();
         }),
         ui::notice("checkmark.circle", ready, ui::Tone::success).visibleIf([problems] { return problems().empty(); })},
        {.spacing = 6});
}

ui::View TriggerPanel::commands()
{
    const ui::View cancel = ui::button("Cancel", [this] { workspace().requestDiscardTriggerDraft(); });
    const ui::View create =
        ui::button(
            "Create Trigger",
            [this] { transact([&](auto& document) { workspace().triggerWorkspace.createTrigger(document); }); },
            ui::ButtonRole::primary)
            .enabledIf([this] { return !workspace().triggerWorkspace.creationProblem(campaign()); });
    const ui::View remove = ui::button(
        "trash", "Delete Trigger", [this] { confirmDeletion(); }, ui::ButtonRole::destructive);
    return ui::column({ui::row({ui::spacer(), cancel, create}).visibleIf([this] { return isCreating(); }),
                       ui::row({remove, ui::spacer()}).visibleIf([this] { return !isCreating(); })},
                      {.spacing = 0});
}

const MapTrigger* TriggerPanel::selectedTrigger() const
{
    const MapLevel* level = workspace().currentLevel();
    const auto& id = workspace().triggerWorkspace.selectedTriggerID();
    return level && id ? findFirst(level->triggers, [&](const MapTrigger& trigger) { return trigger.id == *id; })
                       : nullptr;
}

bool TriggerPanel::isEditing() const
{
    const MapLevel* level = workspace().currentLevel();
    if (const auto& draft = workspace().triggerWorkspace.draft())
        return level && draft->levelID == level->id;
    return selectedTrigger() != nullptr;
}

bool TriggerPanel::showsMessage() const
{
    if (const auto& draft = workspace().triggerWorkspace.draft())
        return draft->kind == TriggerDraftKind::managerMessage;
    const MapTrigger* trigger = selectedTrigger();
    return trigger && trigger->action.isManagerMessage();
}

std::optional<std::pair<TriggerSpawnHandle, TriggerSpawnRow>> TriggerPanel::selectedEnemy() const
{
    const MapLevel* level = workspace().currentLevel();
    const auto& selected = workspace().triggerWorkspace.selectedSpawn();
    if (!level || !selected)
        return std::nullopt;
    for (auto& row : workspace().triggerWorkspace.spawnRows(*level)) {
        if (row.first == *selected)
            return row;
    }
    return std::nullopt;
}

void TriggerPanel::transact(const std::function<void(VexmoorMapDocument&)>& operation)
{
    workspace().edit(actions::TriggerDocumentTransaction{operation});
}

void TriggerPanel::confirmDeletion()
{
    const MapTrigger* trigger = selectedTrigger();
    if (!trigger)
        return;
    const Uuid id = trigger->id;
    Workspace& workspace = this->workspace();
    // The answer comes later, and belongs to the window rather than to this page.
    const auto remove = [&workspace, id] {
        if (workspace.triggerWorkspace.selectedTriggerID() == id)
            workspace.edit(actions::TriggerDocumentTransaction{
                [&](auto& document) { workspace.triggerWorkspace.deleteSelectedTrigger(document); }});
    };
    ui::askToConfirm(this, "Delete Trigger?", "The trigger and what it does are removed from the level.",
                     {"Delete", remove, ui::AlertButton::Role::destructive});
}

std::string TriggerPanel::messageText() const
{
    if (const auto& draft = workspace().triggerWorkspace.draft())
        return draft->managerMessage;
    if (messageEdit_)
        return *messageEdit_;
    const MapTrigger* trigger = selectedTrigger();
    return trigger ? trigger->action.message() : std::string();
}

void TriggerPanel::setMessageText(const std::string& text)
{
    if (isCreating()) {
        workspace().triggerWorkspace.setDraftMessage(text);
        return;
    }
    const MapTrigger* trigger = selectedTrigger();
    if (!trigger)
        return;
    if (text == trigger->action.message()) {
        messageEdit_.reset();
        return;
    }
    messageEdit_ = text;
    messageEditTriggerID_ = trigger->id;
}

bool TriggerPanel::hasMessageEdit() const
{
    return messageEdit_.has_value() && !isCreating();
}

void TriggerPanel::saveMessage()
{
    if (!messageEdit_ || !hasMessageEdit())
        return;
    const std::string message = *messageEdit_;
    transact([&](auto& document) { workspace().triggerWorkspace.setTriggerMessage(message, document); });
    messageEdit_.reset();
}

}  // namespace vxm
