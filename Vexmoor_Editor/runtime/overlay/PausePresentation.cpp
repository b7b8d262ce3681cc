#include "Vexmoor_Editor/runtime/overlay/PausePresentation.h"

#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

namespace vxm {
namespace {

constexpr double rootZ = 1000;
constexpr double pauseButtonZ = 1;
constexpr double backdropZ = 10;
constexpr double menuZ = 11;
constexpr double confirmationFrameZ = 12;
constexpr double confirmationContentZ = 13;

constexpr Size pauseButtonSize{12, 12};
/// From the safe area's corner to the button's centre.
constexpr double pauseButtonInset = 10;
constexpr double leastPauseTargetSide = 28;
constexpr double backdropAlpha = 0.82;
constexpr double confirmationCornerRadius = 4;

}  // namespace

PausePresentation::PausePresentation(TexturePtr pauseTexture)
    : pauseButton_(add<SpriteNode>(std::move(pauseTexture), pauseButtonSize)),
      backdrop_(add<SpriteNode>(Color::black(), Size{})),
      menu_(add()),
      title_(addTerminalLabel(*menu_, "PAUSED", CRTPalette::highlightGreen,
                              {.name = "gameplay-pause-title", .zPosition = menuZ})),
      menuChoices_{{addCRTButton(*menu_, "RESUME", "gameplay-pause-continue", menuZ), PauseAction::continueGame},
                   {addCRTButton(*menu_, "RESTART", "gameplay-pause-restart", menuZ), PauseAction::restart},
                   {addCRTButton(*menu_, "SETTINGS", "gameplay-pause-config", menuZ), PauseAction::config},
                   {addCRTButton(*menu_, "QUIT", "gameplay-pause-quit", menuZ), PauseAction::quit}},
      confirmation_(add()),
      confirmationFrame_(confirmation_->add<ShapeNode>()),
      confirmationTitle_(
          addTerminalLabel(*confirmation_, {}, CRTPalette::highlightGreen, {.zPosition = confirmationContentZ})),
      confirmationBody_(addTerminalLabel(*confirmation_, "CURRENT ATTEMPT PROGRESS WILL BE LOST",
                                         CRTPalette::signalGreen, {.zPosition = confirmationContentZ})),
      confirmationChoices_{
          {addCRTButton(*confirmation_, {}, "gameplay-confirm-action", confirmationContentZ), PauseAction::restart},
          {addCRTButton(*confirmation_, "CANCEL", "gameplay-cancel-confirmation", confirmationContentZ),
           PauseAction::cancelConfirmation}}
{
    setZPosition(rootZ);

    pauseButton_->setName("gameplay-pause-button");
    pauseButton_->setZPosition(pauseButtonZ);

    backdrop_->setName("gameplay-pause-backdrop");
    backdrop_->setZPosition(backdropZ);
    backdrop_->setAlpha(backdropAlpha);

    confirmationFrame_->setName("gameplay-confirmation-frame");
    confirmationFrame_->setZPosition(confirmationFrameZ);
    confirmationFrame_->setFillColor(Color::black());
    confirmationFrame_->setStrokeColor(CRTPalette::highlightGreen);
    confirmationFrame_->setLineWidth(2);

    show({});
}

void PausePresentation::layout(const PresentationSceneGeometry& geometry)
{
    const Rect& safeRect = geometry.safeRect;
    const Size target = minimumTargetSize(geometry);
    const double fontSize = std::min(safeRect.height / 22, 15.0);

    const Size pauseTarget{std::max(target.width, leastPauseTargetSide), std::max(target.height, leastPauseTargetSide)};
    pauseButton_->setPosition({safeRect.minX() + pauseButtonInset, safeRect.maxY() - pauseButtonInset});
    pauseButtonHitRect_ = Rect::at({safeRect.minX(), safeRect.maxY() - pauseTarget.height}, pauseTarget);

    backdrop_->setSize(geometry.sceneFrame.size());
    backdrop_->setPosition(geometry.sceneFrame.center());

    const Size buttonSize{std::max(12 * fontSize, target.width), std::max(2.4 * fontSize, target.height)};
    layoutMenu(safeRect, fontSize, buttonSize);
    layoutConfirmation(safeRect, fontSize, target, buttonSize.height);
}

void PausePresentation::layoutMenu(const Rect& safeRect, double fontSize, Size buttonSize)
{
    const double pitch = buttonSize.height + fontSize;
    const double top = safeRect.midY() + (static_cast<double>(menuChoices_.size()) * pitch - fontSize) / 2;
    placeLabel(*title_, 1.35 * fontSize, {safeRect.midX(), top + 2 * fontSize});

    Rect rect = Rect::at({safeRect.midX() - buttonSize.width / 2, top - buttonSize.height}, buttonSize);
    for (const Choice& choice : menuChoices_) {
        placeButton(*choice.button, fontSize, rect);
        rect.y -= pitch;
    }
}

void PausePresentation::layoutConfirmation(const Rect& safeRect, double fontSize, Size minimumTarget,
                                           double buttonHeight)
{
    const Rect frame = Rect::centered(
        safeRect.center(), {std::min(std::max(28 * fontSize, 2.5 * minimumTarget.width), 0.88 * safeRect.width),
                            std::min(std::max(12 * fontSize, 3 * minimumTarget.height), 0.62 * safeRect.height)});
    confirmationFrame_->setPath(Path::roundedRectangle(frame, confirmationCornerRadius));

    const double titleY = frame.maxY() - 2.2 * fontSize;
    placeLabel(*confirmationTitle_, fontSize, {frame.midX(), titleY});
    confirmationBody_->setPosition({frame.midX(), titleY - 2 * fontSize});
    fitLabel(*confirmationBody_, 0.72 * fontSize, frame.width - fontSize);

    const Size buttonSize{(frame.width - 3 * fontSize) / 2, buttonHeight};
    const double bottom = frame.minY() + fontSize;
    placeButton(*confirmationChoices_.front().button, fontSize,
                Rect::at({frame.minX() + fontSize, bottom}, buttonSize));
    placeButton(*confirmationChoices_.back().button, fontSize,
                Rect::at({frame.midX() + fontSize / 2, bottom}, buttonSize));
}

void PausePresentation::show(const Appearance& appearance)
{
    pauseButton_->setHidden(appearance.state != GameplayPauseState::running);
    menu_->setHidden(appearance.state != GameplayPauseState::pauseMenu);
    confirmation_->setHidden(appearance.state != GameplayPauseState::confirmation);
    backdrop_->setHidden(menu_->isHidden() && confirmation_->isHidden());
    showIntent(appearance.intent);

    for (const auto& [button, action] : shownChoices()) {
        button->setState({.isFocused = appearance.focused == action,
                          .isHovered = appearance.hovered == action,
                          .isPressed = appearance.pressed == action});
    }
}

void PausePresentation::showIntent(PauseConfirmationIntent intent)
{
    const bool isRestart = intent == PauseConfirmationIntent::restart;
    confirmationTitle_->setText(isRestart ? "RESTART CURRENT LEVEL?" : "QUIT CURRENT ATTEMPT?");
    confirmationChoices_.front().button->setTitle(isRestart ? "RESTART" : "QUIT");
    confirmationChoices_.front().action = vxm::pauseAction(intent);
}

std::vector<PauseAction> PausePresentation::focusOrder() const
{
    std::vector<PauseAction> actions;
    for (const Choice& choice : shownChoices())
        actions.push_back(choice.action);
    return actions;
}

std::optional<PauseAction> PausePresentation::pauseAction(Point location) const
{
    if (!pauseButton_->isHidden() && pauseButtonHitRect_.contains(location))
        return PauseAction::pause;
    for (const auto& [button, action] : shownChoices()) {
        if (button->hitRect().contains(location))
            return action;
    }
    return std::nullopt;
}

std::span<const PausePresentation::Choice> PausePresentation::shownChoices() const
{
    if (!menu_->isHidden())
        return menuChoices_;
    if (!confirmation_->isHidden())
        return confirmationChoices_;
    return {};
}

}  // namespace vxm
