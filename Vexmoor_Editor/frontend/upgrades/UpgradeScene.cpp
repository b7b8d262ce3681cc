#include "Vexmoor_Editor/frontend/upgrades/UpgradeScene.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"
#include "Platform/base/Utility.h"

#include <fmt/format.h>

namespace vxm {
namespace {

constexpr auto tracks = allCases<UpgradeTrack>();
constexpr double dragDistance = PresentationPointerTargetCapture<UpgradeCommand>::dragDistance;

UpgradeDraft makeDraft(UpgradeSet ownedUpgrades, Int upgradePoints)
{
    UpgradeDraft draft{.ownedUpgrades = std::move(ownedUpgrades), .startingPoints = upgradePoints};
    if (const auto failures = draft.validationFailures())
        fatal("Upgrade scene received invalid campaign state:\n" + failures->description());
    return draft;
}

std::string describe(const UpgradeDraftChangeFailure& failure)
{
    using Failure = UpgradeDraftChangeFailure;
    const Overloaded text{
        [](const Failure::Maximum& maximum) { return fmt::format("maximum {}", displayName(maximum.track)); },
        [](const Failure::InsufficientPoints& lack) {
            return fmt::format("insufficientPoints {}, required {}, available {}, shortfall {}",
                               lack.upgrade.description(), lack.required, lack.available, lack.shortfall);
        },
        [](const Failure::NoPlannedUpgrade& none) {
            return fmt::format("noPlannedUpgrade {}", displayName(none.track));
        },
    };
    return std::visit(text, failure.reason);
}

/// A change whose command was accepted cannot fail.
UpgradeDraft accepted(UpgradeDraft::Change change, std::string_view command)
{
    if (!change)
        fatal(fmt::format("Enabled {} command became unavailable: {}", command, describe(change.error())));
    return *std::move(change);
}

std::optional<UpgradeFocus> focusOf(const std::optional<UpgradeCommand>& command)
{
    return command ? std::optional(command->focus()) : std::nullopt;
}

}  // namespace

UpgradeScene::UpgradeScene(UpgradeSet ownedUpgrades, Int upgradePoints, const KestrixRuntimeConfiguration& baseline,
                           PreparedUpgradePreviewAssets previewAssets,
                           std::shared_ptr<InterfaceSoundPlaying> soundPlayer,
                           std::function<void(const UpgradeSet&)> onFinished, UpgradePlatform platform)
    : baseline_(baseline),
      soundPlayer_(std::move(soundPlayer)),
      onFinished_(std::move(onFinished)),
      platform_(platform),
      draft_(makeDraft(std::move(ownedUpgrades), upgradePoints)),
      input_({.readsThumbstick = true}),
      previewPresenter_(std::move(previewAssets))
{
    input_.arm(MenuInput::all());
    const UpgradePreviewRequest request = previewRequest();
    screen_ = contentRoot().add<UpgradeScreen>(renderState(request, PresentationInputOwner::focus));
    screen_->previewHost().addChild(previewPresenter_.node());
    applyPreviewSelection(request);
}

void UpgradeScene::update(double /*currentTime*/)
{
    if (isFinished_)
        return;
    const MenuInput pressed = input_.poll(pressedPresentationKeys());
    if (pressed.up)
        moveFocus(FocusDirection::up);
    else if (pressed.down)
        moveFocus(FocusDirection::down);
    else if (pressed.left)
        moveFocus(FocusDirection::left);
    else if (pressed.right)
        moveFocus(FocusDirection::right);
    if (pressed.select)
        activateFocus();
}

void UpgradeScene::endPresentation()
{
    cancelPointerInteraction();
    CRTScene::endPresentation();
}

void UpgradeScene::presentationActivityDidChange(bool isActive)
{
    CRTScene::presentationActivityDidChange(isActive);
    input_.arm(MenuInput::all());
    if (!isActive)
        cancelPointerInteraction();
    else if (pointer_.clearHover() && !isFinished_)
        refresh();
}

void UpgradeScene::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    std::optional<UpgradeCommand> hovered;
    if (sample) {
        if (isFinished_ || isTrackingPointer())
            return;
        setPresentationInputOwner(PresentationInputOwner::pointer);
        hovered = commandAt(sample->sceneLocation);
        if (hovered && std::holds_alternative<UpgradeCommand::Select>(hovered->action))
            hovered.reset();
    }
    if (pointer_.setHovered(hovered))
        refresh();
}

void UpgradeScene::handleScroll(const PresentationScrollSample& sample)
{
    const auto& layout = screen_->layoutResult();
    if (isFinished_ || !layout || !layout->listViewport.contains(convertTo(sample.sceneLocation, *screen_)))
        return;
    setPresentationInputOwner(PresentationInputOwner::pointer);
    require(sample.isLineBased || isPresented(), "Upgrade scrolling requires presentation metrics");
    const double step =
        sample.isLineBased ? layout->rowHeight : layoutGeometry("Upgrade").sceneUnitsPerViewPoint.height;
    pointer_.clearHover();
    scrollTo(listOffset_ + step * sample.delta);
}

void UpgradeScene::receiveActiveElapsedTime(double elapsed)
{
    if (isFinished_)
        return;
    if (!std::isfinite(elapsed) || elapsed < 0)
        fatal("Upgrade scene received invalid active elapsed interval " + text::describe(elapsed));
    activeTime_ += elapsed;
    previewPresenter_.update(activeTime_);
}

std::optional<BoundedGameplayGlitch> UpgradeScene::boundedGameplayGlitch() const
{
    const auto glitch = previewPresenter_.renderer()->gameplayGlitch();
    if (!glitch)
        return std::nullopt;
    const Rect region = previewPresenter_.node()->transformTo(*this).apply(previewPresenter_.contentBounds());
    return BoundedGameplayGlitch(region, glitch->time, glitch->intensity);
}

void UpgradeScene::layoutContent()
{
    require(isPresented(), "Upgrade scene cannot lay out without presentation metrics");
    pointer_.clearHover();
    screen_->layout({layoutGeometry("Upgrade"), platform_});
    scrollTo(listOffset_);
}

void UpgradeScene::inputOwnerDidChange(PresentationInputOwner owner)
{
    CRTScene::inputOwnerDidChange(owner);
    refresh();
}

void UpgradeScene::handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples)
{
    if (isFinished_)
        return;
    if (phase == PresentationPointerPhase::began) {
        handlePointerBegan(samples);
        return;
    }

    followDrag(phase, samples);
    const auto outcome = pointer_.handle(phase, samples, [&](Point location) { return commandAt(location); });
    if (outcome.activated)
        handle(*outcome.activated);
    else if (outcome.didChange)
        refresh();
}

void UpgradeScene::moveFocus(FocusDirection direction)
{
    setPresentationInputOwner(PresentationInputOwner::focus);
    pointer_.clearHover();
    const UpgradeFocus oldFocus = focus_;
    setFocus(neighbour(direction));
    refresh(Revealing::yes);
    if (focus_ != oldFocus)
        soundPlayer_->play(InterfaceSound::focus);
}

UpgradeFocus UpgradeScene::neighbour(FocusDirection direction) const
{
    using enum UpgradeButton;
    /// Where up, down, left and right lead.
    using Exits = std::array<UpgradeFocus, 4>;

    const UpgradeFocus row = selectedTrack_;
    const auto exits = [&]() -> Exits {
        if (focus_ == UpgradeFocus(add))
            return {row, add, row, undo};
        if (focus_ == UpgradeFocus(undo))
            return {row, undo, add, undo};
        if (focus_ == UpgradeFocus(finish))
            return {finish, row, finish, finish};
        const auto index = static_cast<std::size_t>(selectedTrack_);
        return {index > 0 ? UpgradeFocus(tracks[index - 1]) : finish,
                index + 1 < tracks.size() ? UpgradeFocus(tracks[index + 1]) : add, row, add};
    };
    return exits()[static_cast<std::size_t>(direction)];
}

void UpgradeScene::setFocus(const UpgradeFocus& focus)
{
    focus_ = focus;
    const auto* track = std::get_if<UpgradeTrack>(&focus_);
    if (track && std::exchange(selectedTrack_, *track) != *track)
        pointer_.targetsDidChangeMeaning();
}

/// The focus leaves a disabled action for the other one, or else for the row.
void UpgradeScene::normalizeFocus()
{
    const bool canAdd = addableUpgrade(selectedTrack_, draft_).has_value();
    const bool canUndo = undoableUpgrade(selectedTrack_, draft_).has_value();
    if (focus_ == UpgradeFocus(UpgradeButton::undo) && !canUndo)
        focus_ = canAdd ? UpgradeFocus(UpgradeButton::add) : selectedTrack_;
    else if (focus_ == UpgradeFocus(UpgradeButton::add) && !canAdd)
        focus_ = canUndo ? UpgradeFocus(UpgradeButton::undo) : selectedTrack_;
}

void UpgradeScene::activateFocus()
{
    if (const auto command = screen_->renderState().command(focus_)) {
        setPresentationInputOwner(PresentationInputOwner::focus);
        handle(*command);
    }
}

void UpgradeScene::handle(const UpgradeCommand& command)
{
    pointer_.clearHover();
    std::visit([this](const auto& action) { perform(action); }, command.action);
}

void UpgradeScene::perform(const UpgradeCommand::Select& select)
{
    if (focus_ != UpgradeFocus(select.track))
        soundPlayer_->play(InterfaceSound::focus);
    setFocus(select.track);
    refresh(Revealing::yes);
}

void UpgradeScene::perform(const UpgradeCommand::Add& add)
{
    if (add.id != addableUpgrade(selectedTrack_, draft_))
        fatal("Upgrade screen emitted stale Add command " + add.id.description());
    changeDraft(accepted(draft_.adding(selectedTrack_), "Add"), UpgradeButton::add, InterfaceSound::increment);
}

void UpgradeScene::perform(const UpgradeCommand::Undo& undo)
{
    if (undo.id != undoableUpgrade(selectedTrack_, draft_))
        fatal("Upgrade screen emitted stale Undo command " + undo.id.description());
    changeDraft(accepted(draft_.undoing(selectedTrack_), "Undo"), UpgradeButton::undo, InterfaceSound::decrement);
}

void UpgradeScene::perform(const UpgradeCommand::Finish& finish)
{
    require(finish.stagedUpgrades == draft_.stagedUpgrades, "Upgrade screen emitted stale Finish command");
    isFinished_ = true;
    soundPlayer_->play(InterfaceSound::activate);
    const NodePtr keepAlive = shared_from_this();
    onFinished_(finish.stagedUpgrades);
}

void UpgradeScene::changeDraft(UpgradeDraft draft, UpgradeButton button, InterfaceSound sound)
{
    draft_ = std::move(draft);
    pointer_.targetsDidChangeMeaning();
    focus_ = button;
    soundPlayer_->play(sound);
    refresh();
}

std::optional<UpgradeCommand> UpgradeScene::commandAt(Point sceneLocation) const
{
    return screen_->commandAt(convertTo(sceneLocation, *screen_));
}

bool UpgradeScene::isOverList(Point sceneLocation) const
{
    const auto& layout = screen_->layoutResult();
    return layout && layout->listViewport.contains(convertTo(sceneLocation, *screen_));
}

void UpgradeScene::handlePointerBegan(PointerSamples samples)
{
    const auto hitTest = [&](Point location) { return commandAt(location); };
    const PresentationPointerSample* sample = findFirst(
        samples, [&](const PresentationPointerSample& each) { return hitTest(each.sceneLocation).has_value(); });
    if (!sample || isTrackingPointer())
        return;

    setPresentationInputOwner(sample->kind == PresentationPointerKind::direct ? PresentationInputOwner::touch
                                                                              : PresentationInputOwner::pointer);
    pointer_.handle(PresentationPointerPhase::began, {sample, 1}, hitTest);
    pointer_.clearHover();
    if (isOverList(sample->sceneLocation))
        pointerDrag_ = PointerDrag{*sample, listOffset_};
    refresh();
}

void UpgradeScene::followDrag(PresentationPointerPhase phase, PointerSamples samples)
{
    if (!pointerDrag_)
        return;
    const PresentationPointerID pointerID = pointerDrag_->start.id;
    const PresentationPointerSample* sample =
        findFirst(samples, [&](const PresentationPointerSample& each) { return each.id == pointerID; });
    if (!sample)
        return;
    if (phase != PresentationPointerPhase::moved) {
        pointerDrag_.reset();
        return;
    }

    auto& [start, startingOffset, isScrolling] = *pointerDrag_;
    isScrolling |= (sample->viewLocation - start.viewLocation).lengthSquared() >= dragDistance * dragDistance;
    if (isScrolling)
        scrollTo(startingOffset + sample->sceneLocation.y - start.sceneLocation.y);
}

void UpgradeScene::cancelPointerInteraction()
{
    pointer_.reset();
    pointerDrag_.reset();
    if (!isFinished_)
        refresh();
}

void UpgradeScene::scrollTo(double offset)
{
    const auto& layout = screen_->layoutResult();
    listOffset_ = layout ? layout->clampedListOffset(offset) : 0;
    refresh();
}

UpgradePreviewRequest UpgradeScene::previewRequest() const
{
    return UpgradePreviewRequest::make(previewSelection(selectedTrack_, draft_), baseline_);
}

UpgradeRenderState UpgradeScene::renderState(const UpgradePreviewRequest& request, PresentationInputOwner owner) const
{
    return UpgradeRenderState::make(selectedTrack_, draft_, request,
                                    {.focus = focus_,
                                     .pressedFocus = focusOf(pointer_.pressed()),
                                     .hoveredFocus = focusOf(pointer_.hovered()),
                                     .presentationInputOwner = owner,
                                     .listOffset = listOffset_});
}

void UpgradeScene::refresh(Revealing revealing)
{
    normalizeFocus();
    const UpgradePreviewRequest request = previewRequest();
    screen_->update(renderState(request, presentationInputOwner()));

    if (const auto& layout = screen_->layoutResult()) {
        if (revealing == Revealing::yes && std::holds_alternative<UpgradeTrack>(focus_)) {
            const double offset = layout->listOffsetRevealing(selectedTrack_, listOffset_);
            if (std::exchange(listOffset_, offset) != offset)
                screen_->update(renderState(request, PresentationInputOwner::focus));
        }
        previewPresenter_.layout(layout->previewViewport.size());
    }
    applyPreviewSelection(request);
}

void UpgradeScene::applyPreviewSelection(const UpgradePreviewRequest& request)
{
    if (std::exchange(currentPreviewRequest_, request) != request)
        previewPresenter_.present(request.descriptor.evidence, activeTime_);
}

}  // namespace vxm
