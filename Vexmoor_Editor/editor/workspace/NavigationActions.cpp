#include "Vexmoor_Editor/editor/workspace/NavigationActions.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/SoundEffectAssignmentTarget.h"

#include <fmt/format.h>

namespace vxm::actions {
namespace {

using PageKind = EditorDestination::Kind;
using TargetKind = AssetRevealRequest::Target::Kind;

/// The library that a page shows, and what to ask it to reveal.
struct Library {
    LibrarySelection& selection;
    TargetKind definition;
    TargetKind unused;
};

std::optional<Library> libraryOf(Workspace& workspace, PageKind page)
{
    switch (page) {
    case PageKind::tiles: return Library{workspace.tiles, TargetKind::tile, TargetKind::unusedTiles};
    case PageKind::mobs: return Library{workspace.mobs, TargetKind::mob, TargetKind::unusedMobs};
    case PageKind::powerups: return Library{workspace.powerups, TargetKind::powerup, TargetKind::unusedPowerups};
    default: return std::nullopt;
    }
}

void revealAsset(Workspace& workspace, const AssetRevealRequest::Target& target)
{
    workspace.assetRevealRequest = {Uuid::random(), target};
}

void revealDefinition(Workspace& workspace, const Library& library, Identifier id)
{
    library.selection.unusedOnly = false;
    library.selection.selectedID = id;
    revealAsset(workspace, {library.definition, id});
}

void revealCell(Workspace& workspace, MapCell cell)
{
    workspace.canvas.revealRequest = {Uuid::random(), workspace.lastLevelID(), cell};
}

void showTrigger(Workspace& workspace, const Uuid& triggerID)
{
    workspace.triggerWorkspace.selectTrigger(triggerID);
    workspace.showAssetPanelSection(AssetPanelSection::triggers);
}

void revealLevelFinding(Workspace& workspace, const MapDiagnostic& diagnostic)
{
    const auto cell = diagnostic.cell();
    workspace.canvas.selectedCell = cell;
    if (!cell)
        return;
    revealCell(workspace, *cell);
    const MapTrigger* trigger = findFirst(workspace.currentLevel()->triggers,
                                          [&](const MapTrigger& each) { return each.cells.contains(*cell); });
    if (trigger && diagnostic.code.starts_with("level.unreachableTrigger."))
        showTrigger(workspace, trigger->id);
    else
        workspace.showAssetPanelSection(AssetPanelSection::place);
}

void navigateToDiagnostic(Workspace& workspace, const MapDiagnostic& diagnostic)
{
    const auto destination = EditorNavigationState::destination(diagnostic);
    if (!destination || !workspace.performNavigation(*destination))
        return;

    const MapDiagnostic::Location& location = diagnostic.location;
    const auto library = libraryOf(workspace, destination->kind);
    if (destination->isLevel()) {
        revealLevelFinding(workspace, diagnostic);
    } else if (location.imagePath) {
        workspace.files.selectedPath = location.imagePath->rawValue();
        revealAsset(workspace, {.kind = TargetKind::image, .imagePath = location.imagePath});
    } else if (library && location == MapDiagnostic::Location::campaign()) {
        library->selection.unusedOnly = true;
        revealAsset(workspace, {library->unused});
    } else if (library) {
        revealDefinition(workspace, *library, location.definitionID);
    }
}

std::optional<EditorDestination> destinationOf(const MapAssetUsage& usage)
{
    if (usage.levelID)
        return EditorDestination::level(*usage.levelID);
    switch (usage.kind) {
    case MapAssetUsageKind::tileDefinition: return EditorDestination::page(PageKind::tiles);
    case MapAssetUsageKind::mobDefinition: return EditorDestination::page(PageKind::mobs);
    case MapAssetUsageKind::powerupDefinition: return EditorDestination::page(PageKind::powerups);
    default: return std::nullopt;
    }
}

void revealLevelUsage(Workspace& workspace, const MapAssetUsage& usage)
{
    workspace.canvas.selectedCell = usage.cell;
    if (usage.triggerID) {
        showTrigger(workspace, *usage.triggerID);
        workspace.canvas.revealRequest.reset();
    } else if (usage.cell && workspace.assetPanelSection() == AssetPanelSection::triggers) {
        workspace.showAssetPanelSection(AssetPanelSection::place);
    } else if (!usage.cell && usage.kind == MapAssetUsageKind::floorImage) {
        workspace.showAssetPanelSection(AssetPanelSection::level);
    }
    if (usage.cell)
        revealCell(workspace, *usage.cell);
}

void performUsageNavigation(Workspace& workspace, const MapAssetUsage& usage)
{
    const auto destination = destinationOf(usage);
    if (!destination || !workspace.performNavigation(*destination))
        return;
    if (destination->isLevel())
        revealLevelUsage(workspace, usage);
    else if (const auto library = libraryOf(workspace, destination->kind); library && usage.definitionID)
        revealDefinition(workspace, *library, *usage.definitionID);
}

std::optional<Uuid> levelID(const Workspace& workspace, int offset)
{
    const auto shown = workspace.selectedLevelID();
    if (!shown)
        return std::nullopt;
    const VXMMap& map = workspace.campaign();
    return steppedLevelID(*shown, offset, workspace.levelList.visibleLevelIDs.value_or(levelIDs(map)), map);
}

}  // namespace

void selectDiagnostic(Workspace& workspace, const MapDiagnostic& diagnostic)
{
    workspace.guardTriggerDraft([&workspace, diagnostic] { navigateToDiagnostic(workspace, diagnostic); });
}

void navigateToUsage(Workspace& workspace, const MapAssetUsage& usage)
{
    workspace.guardTriggerDraft([&workspace, usage] { performUsageNavigation(workspace, usage); });
}

void showAssignments(Workspace& workspace, const MapSoundEffect& soundEffect)
{
    const auto targets = soundEffectAssignmentTargets(workspace.campaign(), soundEffect.id);
    workspace.audio.selectedAssignmentID = targets.empty() ? std::nullopt : std::optional(targets.front().id());
    workspace.audio.section = GameAudioSection::soundEffects;
    workspace.navigate(EditorDestination::page(PageKind::audio));
}

bool canSelectLevel(const Workspace& workspace, int offset)
{
    return levelID(workspace, offset).has_value();
}

void selectLevel(Workspace& workspace, int offset)
{
    if (const auto target = levelID(workspace, offset))
        workspace.navigate(EditorDestination::level(*target));
}

std::string levelDetailTitle(const VXMMap& map, const Uuid& levelID)
{
    const auto index = map.levelIndex(levelID);
    return index ? fmt::format("Level {}", *index + 1) : "Map";
}

std::string pageTitle(const Workspace& workspace)
{
    switch (workspace.destination().kind) {
    case PageKind::gameplay: return "Gameplay";
    case PageKind::kestrix: return "Kestrix";
    case PageKind::audio: return "Audio";
    case PageKind::font: return "Font";
    case PageKind::personas: return "Personas";
    case PageKind::tiles: return "Tiles";
    case PageKind::mobs: return "Mobs";
    case PageKind::powerups: return "Powerups";
    case PageKind::soundEffects: return "Sound Library";
    case PageKind::files: return "Files";
    case PageKind::level: break;
    }
    return levelDetailTitle(workspace.campaign(), workspace.destination().levelID);
}

}  // namespace vxm::actions
