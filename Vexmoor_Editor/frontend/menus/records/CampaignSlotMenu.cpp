#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotMenu.h"

#include "Platform/base/Fatal.h"

#include <fmt/format.h>

#include <ranges>
#include <utility>

namespace vxm {
namespace {

using Kind = CampaignSlotTarget::Kind;

CampaignSlotSummaries validated(CampaignSlotSummaries summaries)
{
    require(std::ranges::equal(summaries, std::views::iota(Int{0}, campaignSlotCount), {}, &CampaignSlotSummary::index),
            "Campaign slot scene requires four ordered record summaries");
    return summaries;
}

}  // namespace

CampaignSlotMenu::CampaignSlotMenu(CampaignSlotSummaries summaries, std::shared_ptr<InterfaceSoundPlaying> soundPlayer,
                                   std::function<void(CampaignSlotCommand)> onCommand)
    : summaries_(validated(std::move(summaries))),
      soundPlayer_(std::move(soundPlayer)),
      onCommand_(std::move(onCommand))
{
}

void CampaignSlotMenu::replaceSummaries(CampaignSlotSummaries summaries)
{
    summaries_ = validated(std::move(summaries));
    ++semanticRevision_;
    repairFocus();
}

void CampaignSlotMenu::activate(Target target)
{
    switch (target.kind) {
    case Kind::record: return selectRecord(target.slot);
    case Kind::primary: return beginHandoff();
    case Kind::erase: return openEraseDialog();
    case Kind::confirmErase: return confirmErase();
    case Kind::back:
    case Kind::cancelErase: focus_ = target; return cancel();
    }
}

void CampaignSlotMenu::activateFocus()
{
    if (focus_.kind != Kind::record)
        activate(focus_);
}

void CampaignSlotMenu::cancel()
{
    soundPlayer_->play(InterfaceSound::back);
    if (!deletingSlot_) {
        onCommand_(CampaignSlotCommand::back());
        return;
    }
    deletingSlot_.reset();
    focus_ = {Kind::erase};
    ++semanticRevision_;
}

void CampaignSlotMenu::moveUp()
{
    if (deletingSlot_)
        return;
    if (focus_.kind == Kind::record && focus_.slot > 0)
        selectRecord(focus_.slot - 1);
    else
        moveFocus({Kind::back});
}

void CampaignSlotMenu::moveDown()
{
    if (focus_.kind == Kind::record)
        selectRecord(std::min(focus_.slot + 1, campaignSlotCount - 1));
    else if (focus_.kind == Kind::back)
        selectRecord(0);
}

void CampaignSlotMenu::moveLeft()
{
    if (deletingSlot_)
        moveFocus({Kind::confirmErase});
    else if (focus_.kind == Kind::erase && canPlay())
        moveFocus({Kind::primary});
    else if (focus_.kind == Kind::erase || focus_.kind == Kind::primary)
        moveFocus({Kind::record, selectedSlotIndex_});
}

void CampaignSlotMenu::moveRight()
{
    if (deletingSlot_)
        moveFocus({Kind::cancelErase});
    else if (focus_.kind == Kind::record)
        moveFocus({Kind::primary});
    else if (focus_.kind == Kind::primary)
        moveFocus({Kind::erase});
}

void CampaignSlotMenu::advance(double seconds)
{
    if (!handoff_ || handoff_->elapsed >= DeploymentHandoff::duration)
        return;
    handoff_->elapsed = std::min(handoff_->elapsed + seconds, DeploymentHandoff::duration);
    if (handoff_->elapsed >= DeploymentHandoff::duration)
        onCommand_(CampaignSlotCommand::play(handoff_->slot));
}

void CampaignSlotMenu::selectRecord(Int index)
{
    if (index < 0 || index >= campaignSlotCount)
        fatal(fmt::format("Campaign record selection received invalid index {}", index));
    if (std::exchange(selectedSlotIndex_, index) != index)
        ++semanticRevision_;
    moveFocus({Kind::record, index});
}

void CampaignSlotMenu::moveFocus(Target focus)
{
    const Target before = std::exchange(focus_, focus);
    repairFocus();
    if (focus_ != before)
        soundPlayer_->play(InterfaceSound::focus);
}

/// Moves the focus off an action that the selected record does not offer.
void CampaignSlotMenu::repairFocus()
{
    if (focus_.kind == Kind::primary && !canPlay())
        focus_ = {Kind::erase};
    else if (focus_.kind == Kind::erase && !canErase())
        focus_ = {Kind::primary};
}

void CampaignSlotMenu::beginHandoff()
{
    if (!canPlay() || handoff_)
        return;
    focus_ = {Kind::primary};
    soundPlayer_->play(InterfaceSound::activate);
    handoff_ = DeploymentHandoff{selectedSlotIndex_};
    ++semanticRevision_;
}

void CampaignSlotMenu::openEraseDialog()
{
    if (!canErase())
        return;
    soundPlayer_->play(InterfaceSound::activate);
    deletingSlot_ = selectedSlotIndex_;
    focus_ = {Kind::cancelErase};
    ++semanticRevision_;
}

void CampaignSlotMenu::confirmErase()
{
    if (!deletingSlot_)
        fatal("Campaign record erase confirmation has no selected record");
    const Int slot = *deletingSlot_;
    deletingSlot_.reset();
    focus_ = {Kind::record, slot};
    ++semanticRevision_;
    soundPlayer_->play(InterfaceSound::destructive);
    onCommand_(CampaignSlotCommand::erase(slot));
}

}  // namespace vxm
