#include "Vexmoor_Editor/frontend/upgrades/UpgradeRenderState.h"

#include "Platform/base/Fatal.h"

#include <fmt/format.h>

namespace vxm {
namespace {

constexpr std::string_view balancePrefix = "UPGRADE POINTS: ";

const Upgrade* nextUpgrade(UpgradeTrack track, const UpgradeDraft& draft)
{
    return UpgradeCatalog::find({track, draft.currentTier(track) + 1});
}

UpgradeRenderState::RowState rowState(UpgradeTrack track, const UpgradeDraft& draft)
{
    return {.track = track,
            .ownedTier = highestTier(draft.ownedUpgrades, track),
            .plannedTier = undoableUpgrade(track, draft) ? std::optional(draft.currentTier(track)) : std::nullopt};
}

void describeMaximum(UpgradeRenderState& state, UpgradeTrack track, const std::string& proofCopy)
{
    if (track != state.selectedTrack) {
        fatal(fmt::format("Upgrade preview maximum {} does not match selected track {}", displayName(track),
                          displayName(state.selectedTrack)));
    }
    state.detailLevelText = fmt::format("LEVEL {0}/{0} · MAXIMUM", maximumTier(track));
    state.effectText = proofCopy;
    state.statusText = state.undoID ? "MAXIMUM PLANNED" : "MAXIMUM INSTALLED";
}

void describeCandidate(UpgradeRenderState& state, UpgradeID id, const std::string& proofCopy, Int remainingPoints)
{
    if (id.track != state.selectedTrack) {
        fatal(fmt::format("Upgrade preview candidate {} does not match selected track {}", id.description(),
                          displayName(state.selectedTrack)));
    }
    const Int cost = UpgradeCatalog::upgrade(id).cost;
    state.detailLevelText = fmt::format("NEXT LEVEL {}/{} · COST {}", id.tier, maximumTier(id.track), cost);
    state.effectText = fmt::format("AT LEVEL {}: {}", id.tier, proofCopy);
    state.statusText = state.addID ? fmt::format("READY · {} POINTS REMAIN AFTER ADD", remainingPoints - cost)
                                   : fmt::format("NEED {} MORE UPGRADE POINTS", cost - remainingPoints);
}

}  // namespace

std::optional<UpgradeID> addableUpgrade(UpgradeTrack track, const UpgradeDraft& draft)
{
    const Upgrade* next = nextUpgrade(track, draft);
    return next && next->cost <= draft.remainingPoints() ? std::optional(next->id) : std::nullopt;
}

std::optional<UpgradeID> undoableUpgrade(UpgradeTrack track, const UpgradeDraft& draft)
{
    const Int tier = highestTier(draft.stagedUpgrades, track);
    return tier > 0 ? std::optional(UpgradeID{track, tier}) : std::nullopt;
}

UpgradePreviewSelection previewSelection(UpgradeTrack track, const UpgradeDraft& draft)
{
    if (const Upgrade* next = nextUpgrade(track, draft))
        return next->id;
    return track;
}

UpgradeRenderState UpgradeRenderState::make(UpgradeTrack selectedTrack, const UpgradeDraft& draft,
                                            const UpgradePreviewRequest& request, const Interaction& interaction)
{
    UpgradeRenderState state;
    for (const UpgradeTrack track : allCases<UpgradeTrack>())
        state.rows.push_back(rowState(track, draft));
    state.selectedTrack = selectedTrack;
    state.balanceText = fmt::format("{}{}", balancePrefix, draft.remainingPoints());
    state.balanceLayoutText =
        std::string(balancePrefix) + std::string(fmt::formatted_size("{}", draft.startingPoints), '0');
    state.addID = addableUpgrade(selectedTrack, draft);
    state.undoID = undoableUpgrade(selectedTrack, draft);
    state.stagedUpgrades = draft.stagedUpgrades;
    state.interaction = interaction;

    if (const auto* candidate = std::get_if<UpgradeID>(&request.selection))
        describeCandidate(state, *candidate, request.descriptor.proofCopy, draft.remainingPoints());
    else
        describeMaximum(state, std::get<UpgradeTrack>(request.selection), request.descriptor.proofCopy);
    return state;
}

std::optional<UpgradeCommand> UpgradeRenderState::command(const UpgradeFocus& focus) const
{
    if (const auto* track = std::get_if<UpgradeTrack>(&focus))
        return UpgradeCommand{UpgradeCommand::Select{*track}};

    const UpgradeButton button = std::get<UpgradeButton>(focus);
    if (button == UpgradeButton::add && addID)
        return UpgradeCommand{UpgradeCommand::Add{*addID}};
    if (button == UpgradeButton::undo && undoID)
        return UpgradeCommand{UpgradeCommand::Undo{*undoID}};
    if (button == UpgradeButton::finish)
        return UpgradeCommand{UpgradeCommand::Finish{stagedUpgrades}};
    return std::nullopt;
}

}  // namespace vxm
