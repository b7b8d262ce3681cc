#include "Vexmoor_Editor/frontend/menus/records/CampaignSlotScene.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"

namespace vxm {
namespace {

using namespace CRTPalette;

constexpr double textZ = 2;
constexpr double buttonZ = 4;
constexpr double handoffBlinkPeriod = 0.16;

}  // namespace

CampaignSlotScene::CampaignSlotScene(CampaignSlotSummaries summaries, Platform platform, const TexturePtr& tankTexture,
                                     std::shared_ptr<InterfaceSoundPlaying> soundPlayer,
                                     std::function<void(CampaignSlotCommand)> onCommand)
    : platform_(platform), menu_(std::move(summaries), std::move(soundPlayer), std::move(onCommand))
{
    Node& root = contentRoot();
    backdrop_ = root.add<SpriteNode>(Color::black(), Size{});
    backdrop_->setZPosition(-100);
    addHeader();

    for (Int slot = 0; slot < campaignSlotCount; ++slot) {
        const auto& row = recordButtons_.emplace_back(root.add<CRTSelectableListRowNode>());
        row->setName(fmt::format("campaign-slot-{}", slot));
        row->setZPosition(1);
        row->background().setName(fmt::format("campaign-slot-selection-{}", slot));
    }
    backButton_ = addCRTButton(root, "BACK", "campaign-slot-back", buttonZ);
    primaryButton_ = addCRTButton(root, {}, "campaign-slot-play", buttonZ);
    eraseButton_ = addCRTButton(root, "ERASE RECORD", "campaign-slot-delete", buttonZ);
    dossier_ = root.add<DossierNode>(tankTexture);
    handoffLabel_ = addTerminalLabel(root, "UPLINK ESTABLISHED", highlightGreen, {.zPosition = textZ});
    dialog_ = root.add<EraseDialogNode>();

    input_.arm();
    describeRecords();
    refresh();
}

void CampaignSlotScene::addHeader()
{
    Node& root = contentRoot();
    titleLabel_ = addTerminalLabel(root, "CAMPAIGNS", highlightGreen, {.zPosition = textZ});
    subtitleLabel_ = addTerminalLabel(root, "CARRIER UPLINK // CAMPAIGN RECORDS", signalGreen, {.zPosition = textZ});
    recordsLabel_ = addTerminalLabel(root, "RECORDS", highlightGreen,
                                     {.horizontal = HorizontalAlignment::left, .zPosition = textZ});
    hintLabel_ = addTerminalLabel(root, {}, dimGreen, {.zPosition = textZ});
    headerRule_ = root.add<SpriteNode>(darkGreen, Size{1, 1});
    divider_ = root.add<SpriteNode>(darkGreen, Size{1, 1});
}

void CampaignSlotScene::layoutContent()
{
    pointer_.clearHover();
    backdrop_->setSize(size());
    const CampaignSlotLayout& layout =
        layout_.emplace(CampaignSlotLayout::make(layoutGeometry("Campaign slot"), platform_));

    layoutHeader(layout);
    layoutRecords(layout);
    dossier_->layout(layout);
    placeButton(*primaryButton_, layout.primaryFontSize, layout.primaryActionRect);
    placeButton(*eraseButton_, layout.secondaryFontSize, layout.eraseRect);
    handoffLabel_->setPosition(layout.handoffRect.center());
    fitLabel(*handoffLabel_, layout.primaryFontSize, layout.handoffRect.size());
    dialog_->layout(layout, size());
    refresh();
}

void CampaignSlotScene::layoutHeader(const CampaignSlotLayout& layout)
{
    const Rect& safe = layout.safeRect;
    const double headingWidth = safe.width - 2 * (layout.returnRect.width + layout.gap.width);
    placeButton(*backButton_, layout.primaryFontSize, layout.returnRect);

    titleLabel_->setPosition({safe.midX(), safe.maxY() - 0.55 * layout.titleFontSize});
    fitLabel(*titleLabel_, layout.titleFontSize, headingWidth);
    subtitleLabel_->setPosition(titleLabel_->position() - Vector{0, 0.8 * layout.titleFontSize});
    fitLabel(*subtitleLabel_, layout.secondaryFontSize, headingWidth);
    keepBelow(*subtitleLabel_, *titleLabel_);
    headerRule_->setSize({safe.width, layout.rule.height});
    headerRule_->setPosition({safe.midX(), layout.headerRuleY});

    hintLabel_->setText(layout.hint);
    hintLabel_->setPosition({safe.midX(), layout.hintY});
    fitLabel(*hintLabel_, layout.secondaryFontSize, safe.width);
}

void CampaignSlotScene::layoutRecords(const CampaignSlotLayout& layout)
{
    const Rect& pane = layout.recordsPane;
    divider_->setSize({layout.rule.width, pane.height});
    divider_->setPosition({pane.maxX() + layout.gap.width / 2, pane.midY()});
    placeLabel(*recordsLabel_, layout.secondaryFontSize, {pane.minX(), layout.recordsHeadingY});
    for (std::size_t slot = 0; slot < recordButtons_.size(); ++slot) {
        recordButtons_[slot]->setFontSize(layout.primaryFontSize);
        recordButtons_[slot]->layout(layout.recordRects[slot], 0.72 * layout.primaryFontSize);
    }
}

void CampaignSlotScene::replaceSummaries(CampaignSlotSummaries summaries)
{
    menu_.replaceSummaries(std::move(summaries));
    pointer_.reset();
    describeRecords();
    dossier_->restartReveal();
    menuDidChange();
}

void CampaignSlotScene::update(double /*currentTime*/)
{
    const MenuInput pressed = input_.poll(pressedPresentationKeys());
    if (!pressed.any() || menu_.deploymentHandoff())
        return;

    setPresentationInputOwner(PresentationInputOwner::focus);
    if (pressed.cancel)
        menu_.cancel();
    else if (pressed.up)
        menu_.moveUp();
    else if (pressed.down)
        menu_.moveDown();
    else if (pressed.left)
        menu_.moveLeft();
    else if (pressed.right)
        menu_.moveRight();
    else
        menu_.activateFocus();
    menuDidChange();
}

void CampaignSlotScene::receiveActiveElapsedTime(double elapsed)
{
    if (!std::isfinite(elapsed) || elapsed < 0)
        fatal("Campaign slot scene received invalid active elapsed time " + text::describe(elapsed));
    dossier_->advance(elapsed);
    menu_.advance(elapsed);
    if (const auto& handoff = menu_.deploymentHandoff())
        handoffLabel_->setAlpha(std::fmod(handoff->elapsed, handoffBlinkPeriod) < handoffBlinkPeriod / 2 ? 1 : 0.35);
}

std::optional<CampaignSlotTarget> CampaignSlotScene::targetAt(Point location) const
{
    const auto hits = [&](const CRTButtonNode& button) {
        return !button.isHidden() && button.hitRect().contains(location);
    };
    if (menu_.deletingSlot()) {
        if (hits(dialog_->confirmButton()))
            return Target{Target::Kind::confirmErase};
        return hits(dialog_->cancelButton()) ? std::optional(Target{Target::Kind::cancelErase}) : std::nullopt;
    }
    if (menu_.deploymentHandoff())
        return std::nullopt;

    for (Int slot = 0; const auto& row : recordButtons_) {
        if (row->hitRect().contains(location))
            return Target{Target::Kind::record, slot};
        ++slot;
    }
    if (hits(*primaryButton_))
        return Target{Target::Kind::primary};
    if (hits(*eraseButton_))
        return Target{Target::Kind::erase};
    return hits(*backButton_) ? std::optional(Target{Target::Kind::back}) : std::nullopt;
}

void CampaignSlotScene::handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples)
{
    const auto outcome = pointer_.handle(phase, samples, [this](Point location) { return targetAt(location); });
    if (outcome.activated)
        menu_.activate(*outcome.activated);
    if (outcome.didChange)
        menuDidChange();
}

void CampaignSlotScene::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    if (sample && pointer_.isPressing())
        return;
    if (pointer_.setHovered(sample ? targetAt(sample->sceneLocation) : std::nullopt))
        refresh();
}

void CampaignSlotScene::inputOwnerDidChange(PresentationInputOwner owner)
{
    CRTScene::inputOwnerDidChange(owner);
    if (owner != PresentationInputOwner::pointer)
        pointer_.clearHover();
    refresh();
}

void CampaignSlotScene::presentationActivityDidChange(bool isActive)
{
    CRTScene::presentationActivityDidChange(isActive);
    pointer_.reset();
    input_.disarm();
    refresh();
}

void CampaignSlotScene::endPresentation()
{
    pointer_.reset();
    CRTScene::endPresentation();
}

void CampaignSlotScene::describeRecords()
{
    recordTexts_.clear();
    for (const CampaignSlotSummary& summary : menu_.summaries()) {
        recordTexts_.push_back(CampaignRecordTexts::make(summary, platform_));
        recordButtons_[static_cast<std::size_t>(summary.index)]->setTexts(recordTexts_.back().row);
    }
    showSelectedRecord();
}

void CampaignSlotScene::showSelectedRecord()
{
    shownSlot_ = menu_.selectedSlotIndex();
    dossier_->show(recordTexts_[static_cast<std::size_t>(shownSlot_)], menu_.selected().status);
}

/// Follows every action of the player.
void CampaignSlotScene::menuDidChange()
{
    pointer_.clearHover();
    if (std::exchange(shownRevision_, menu_.semanticRevision()) != menu_.semanticRevision())
        pointer_.targetsDidChangeMeaning();
    if (menu_.deploymentHandoff())
        pointer_.cancelPress();
    if (shownSlot_ != menu_.selectedSlotIndex()) {
        showSelectedRecord();
        dossier_->restartReveal();
    }
    refresh();
}

void CampaignSlotScene::refresh()
{
    const bool isHandingOff = menu_.deploymentHandoff().has_value();
    for (Int slot = 0; const auto& row : recordButtons_) {
        const Target target{Target::Kind::record, slot++};
        row->setState({.isEnabled = !isHandingOff,
                       .isFocused = menu_.focus() == target,
                       .isSelected = menu_.selectedSlotIndex() == target.slot,
                       .isPressed = pointer_.pressed() == target});
    }

    const std::string_view action = recordTexts_[static_cast<std::size_t>(shownSlot_)].primaryAction;
    primaryButton_->setTitle(isHandingOff ? "UPLINK OPENING" : action);
    refreshButton(*primaryButton_, Target::Kind::primary, menu_.canPlay());
    refreshButton(*eraseButton_, Target::Kind::erase, menu_.canErase());
    refreshButton(*backButton_, Target::Kind::back);
    handoffLabel_->setHidden(!isHandingOff);

    dialog_->show(menu_.deletingSlot());
    refreshButton(dialog_->confirmButton(), Target::Kind::confirmErase);
    refreshButton(dialog_->cancelButton(), Target::Kind::cancelErase);
}

void CampaignSlotScene::refreshButton(CRTButtonNode& button, Target::Kind kind, bool isOffered)
{
    const Target target{kind};
    button.setHidden(!isOffered);
    button.setState({.isEnabled = isOffered && !menu_.deploymentHandoff(),
                     .isFocused = menu_.focus() == target,
                     .isHovered = pointer_.hovered() == target,
                     .isPressed = pointer_.pressed() == target});
}

}  // namespace vxm
