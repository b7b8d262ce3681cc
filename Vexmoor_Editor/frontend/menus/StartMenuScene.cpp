#include "Vexmoor_Editor/frontend/menus/StartMenuScene.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

namespace vxm {
namespace {

using namespace CRTPalette;

// The timeline, in seconds.
constexpr double headerTime = 0.1;
constexpr double taglineTime = 0.8;
constexpr double bootDuration = 1;
constexpr double deployPressDuration = 0.1;
constexpr double deployDuration = 0.2;
constexpr double cursorPeriod = 0.8;
constexpr double tankTurnRate = pi / 10;

constexpr int clockStart = (23 * 60 + 47) * 60;
constexpr double clockPeriod = 780;

// The block of text that everything lies in.
constexpr double margin = 24;
constexpr double columnCount = 60;
constexpr double lineCount = 22;
constexpr double largestFontSize = 15;
constexpr std::array<double, 3> buttonColumns{18, 12, 10};
constexpr double buttonGapColumns = 4;
constexpr double buttonRowColumns = 48;

}  // namespace

StartMenuScene::StartMenuScene(const StartMenuWordmark& wordmark, const TexturePtr& tankTexture,
                               std::shared_ptr<InterfaceSoundPlaying> soundPlayer, std::function<void()> onDeploy,
                               std::function<void()> onConfig, std::function<void()> onAbout)
    : soundPlayer_(std::move(soundPlayer)),
      onDeploy_(std::move(onDeploy)),
      onConfig_(std::move(onConfig)),
      onAbout_(std::move(onAbout))
{
    using enum HorizontalAlignment;
    require(tankTexture != nullptr, "Start menu requires a tank texture");

    backdrop_ = contentRoot().add<SpriteNode>(Color::black(), Size{1, 1});
    tankSprite_ = contentRoot().add<SpriteNode>(tankTexture);
    tankSprite_->setName("start-menu-tank");
    tankSprite_->setAlpha(0.5);
    tankSprite_->setZPosition(2);

    addButton(Focus::deploy, "PLAY", "start-menu-deploy", CRTButtonNode::Role::primary);
    addButton(Focus::config, "SETTINGS", "start-menu-config", CRTButtonNode::Role::standard);
    addButton(Focus::about, "ABOUT", "start-menu-about", CRTButtonNode::Role::standard);

    headerLabel_ = addLine({}, "start-menu-header", left, dimGreen);
    wordmark_ = contentRoot().add<WordmarkNode>(wordmark);
    taglineLabel_ = addLine("HUMAN / GRIDLOCK INTERFACE", "start-menu-tagline", center, dimGreen);
    tankStatusLabel_ = addLine("VX-M // LINK READY", "start-menu-tank-status", center, darkGreen);
    promptLabel_ = addLine({}, "start-menu-prompt", center, dimGreen);
    footerLabel_ = addLine("THIS CHANNEL IS MONITORED", "start-menu-footer", right, dimGreen);
    render();
}

void StartMenuScene::addButton(Focus focus, std::string title, const std::string& name, CRTButtonNode::Role role)
{
    CRTButtonPtr node = addCRTButton(contentRoot(), std::move(title), name + "-button", 1, role);
    node->background().setName(name + "-background");
    node->label().setName(name);
    buttons_.push_back({focus, std::move(node), {}});
}

LabelPtr StartMenuScene::addLine(std::string text, std::string name, HorizontalAlignment alignment, Color color)
{
    return addTerminalLabel(contentRoot(), std::move(text), color,
                            {std::move(name), alignment, VerticalAlignment::baseline, 2});
}

std::string StartMenuScene::clockText(double elapsed)
{
    if (!std::isfinite(elapsed) || elapsed < 0)
        fatal("Start menu clock requires a finite nonnegative elapsed time; received " + text::describe(elapsed));
    const int seconds = clockStart + static_cast<int>(std::fmod(elapsed, clockPeriod));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

CRTPostProcessConfiguration StartMenuScene::crtPostProcessConfiguration() const
{
    return {.glowIntensity = 0.1F, .scanlineDepth = 0.14F, .vignetteIntensity = 1.2F};
}

void StartMenuScene::layoutContent()
{
    hoveredButton_.reset();
    backdrop_->setSize(size());

    const PresentationSceneGeometry geometry = layoutGeometry("Start menu");
    const Rect area = insetSafeArea(geometry, margin, "Start menu");

    const double characterWidth = terminalCharacterWidth(headerLabel_->font());
    const double fontSize =
        std::min({largestFontSize, area.width / (columnCount * characterWidth), area.height / lineCount});
    if (!std::isfinite(fontSize) || fontSize <= 0)
        fatal("Start menu calculated invalid font size " + text::describe(fontSize));

    const double cellWidth = characterWidth * fontSize;
    const Rect block = Rect::centered(area.center(), {columnCount * cellWidth, lineCount * fontSize});
    const auto line = [&](double linesDown) { return block.maxY() - linesDown * fontSize; };

    placeLabel(*headerLabel_, fontSize, {block.minX(), line(0.75)});
    wordmark_->layout({block.minX(), line(7), block.width, 5 * fontSize});
    placeLabel(*taglineLabel_, fontSize, {block.midX(), line(8.75)});
    layoutTank({block.midX(), line(11.25)}, fontSize);
    placeLabel(*tankStatusLabel_, fontSize, {block.midX(), line(13.75)});
    layoutButtons({block.midX(), line(16.5)}, fontSize, cellWidth, minimumTargetSize(geometry));
    placeLabel(*promptLabel_, fontSize, {block.midX(), line(18.75)});
    placeLabel(*footerLabel_, fontSize, {block.maxX(), line(21.75)});
    render();
}

void StartMenuScene::layoutTank(Point center, double fontSize)
{
    const Size natural = tankSprite_->texture()->size();
    const double scale = std::max(std::floor(3 * fontSize / std::max(natural.width, natural.height)), 1.0);
    tankSprite_->setSize(natural * scale);
    tankSprite_->setPosition(center);
}

void StartMenuScene::layoutButtons(Point bottomCenter, double fontSize, double cellWidth, Size minimumTarget)
{
    double x = bottomCenter.x - buttonRowColumns / 2 * cellWidth;
    for (MenuButton& button : buttons_) {
        const double width = buttonColumns[static_cast<std::size_t>(button.focus)] * cellWidth;
        placeButton(*button.node, fontSize, {x, bottomCenter.y, width, 2 * fontSize});
        button.targetRect = grownToAtLeast(button.node->hitRect(), minimumTarget);
        x += width + buttonGapColumns * cellWidth;
    }
}

void StartMenuScene::returnFromConfig(Focus focus)
{
    require(phase_ != Phase::booting && phase_ != Phase::deployed,
            "Start menu can only return from config while ready");
    phase_ = Phase::ready;
    focus_ = focus;
    releasePointerCaptures(contentRoot());
    input_.disarm();
    render();
}

void StartMenuScene::update(double currentTime)
{
    const FrameTimer::Step step = timer_.advance(currentTime);
    if (phase_ == Phase::deployed)
        return;
    clockElapsed_ += step.raw;
    bootElapsed_ += step.capped;
    tankSprite_->setZRotation(clockElapsed_ * tankTurnRate);

    if (phase_ == Phase::booting) {
        updateBoot();
    } else if (phase_ == Phase::ready) {
        handleMenuInput();
    } else {
        deployElapsed_ += step.capped;
        if (deployElapsed_ >= deployDuration) {
            phase_ = Phase::deployed;
            onDeploy_();
        }
    }
    render();
}

void StartMenuScene::updateBoot()
{
    if (bootElapsed_ >= bootDuration) {
        phase_ = Phase::ready;
        // Arms the menu at once when nothing is held.
        input_.poll(pressedPresentationKeys());
    } else if (pollConfirm()) {
        skipBoot();
    }
}

void StartMenuScene::skipBoot()
{
    bootElapsed_ = std::max(bootElapsed_, bootDuration);
    phase_ = Phase::ready;
}

void StartMenuScene::handleMenuInput()
{
    const MenuInput pressed = input_.poll(pressedPresentationKeys());
    if (pressed.any())
        setPresentationInputOwner(PresentationInputOwner::focus);
    if (pressed.left || pressed.right)
        moveFocus(pressed.left ? -1 : 1);
    if (pressed.select)
        activate(focus_);
}

void StartMenuScene::moveFocus(int offset)
{
    hoveredButton_.reset();
    const Focus next = std::clamp(static_cast<Focus>(static_cast<int>(focus_) + offset), Focus::deploy, Focus::about);
    if (std::exchange(focus_, next) != next)
        soundPlayer_->play(InterfaceSound::focus);
}

void StartMenuScene::activate(Focus focus)
{
    if (phase_ == Phase::booting)
        skipBoot();
    focus_ = focus;
    soundPlayer_->play(InterfaceSound::activate);
    if (focus == Focus::deploy) {
        phase_ = Phase::deploying;
        deployElapsed_ = 0;
        return;
    }

    input_.disarm();
    (focus == Focus::config ? onConfig_ : onAbout_)();
}

void StartMenuScene::handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples)
{
    if (isDeploying())
        return;
    const auto isActivated = [&](const MenuButton& button) {
        return button.node->handlePointer(phase, samples, button.targetRect);
    };

    if (phase == PresentationPointerPhase::began)
        beginPress(samples);
    else if (const MenuButton* button = findFirst(buttons_, isActivated))
        activate(button->focus);
    render();
}

void StartMenuScene::beginPress(PointerSamples samples)
{
    if (std::ranges::any_of(buttons_, [](const MenuButton& button) { return button.node->pointerIsPressed(); }))
        return;
    for (const PresentationPointerSample& sample : samples) {
        if (const MenuButton* button = buttonAt(sample.sceneLocation)) {
            focus_ = button->focus;
            button->node->handlePointer(PresentationPointerPhase::began, {&sample, 1}, button->targetRect);
            return;
        }
    }
}

StartMenuScene::MenuButton* StartMenuScene::buttonAt(Point location)
{
    return findFirst(buttons_, [&](const MenuButton& button) { return button.targetRect.contains(location); });
}

void StartMenuScene::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    hoveredButton_.reset();
    if (sample) {
        setPresentationInputOwner(PresentationInputOwner::pointer);
        if (const MenuButton* button = buttonAt(sample->sceneLocation))
            hoveredButton_ = button->focus;
    }
    render();
}

void StartMenuScene::presentationActivityDidChange(bool isActive)
{
    CRTScene::presentationActivityDidChange(isActive);
    if (isActive)
        return;
    input_.disarm();
    hoveredButton_.reset();
    render();
}

void StartMenuScene::render()
{
    headerLabel_->setHidden(bootElapsed_ < headerTime);
    wordmark_->reveal(bootElapsed_);
    taglineLabel_->setHidden(bootElapsed_ < taglineTime);
    tankSprite_->setHidden(bootElapsed_ < taglineTime);
    tankStatusLabel_->setHidden(bootElapsed_ < taglineTime);
    promptLabel_->setHidden(bootElapsed_ < bootDuration);
    footerLabel_->setHidden(bootElapsed_ < bootDuration);

    const double second = std::floor(clockElapsed_);
    if (std::exchange(renderedClockSecond_, second) != second)
        headerLabel_->setText("VXM UPLINK TERMINAL · CARRIER LOCK · " + clockText(second));
    renderPrompt();
    renderButtons();
}

void StartMenuScene::renderPrompt()
{
    if (isDeploying()) {
        renderedCursorVisible_.reset();
        promptLabel_->setText("ORDERS RECEIVED · UPLINK OPENING");
        promptLabel_->setFontColor(signalGreen);
        return;
    }

    // The hidden cursor keeps its cell, so that the centred line stands still.
    const bool isCursorVisible = std::fmod(bootElapsed_, cursorPeriod) < cursorPeriod / 2;
    if (std::exchange(renderedCursorVisible_, isCursorVisible) != isCursorVisible)
        promptLabel_->setSpans({{"AWAITING ORDERS ", dimGreen}, {"█", isCursorVisible ? dimGreen : Color::clear()}});
}

void StartMenuScene::renderButtons()
{
    const bool looksPressed = isDeploying() && deployElapsed_ < deployPressDuration;
    for (const MenuButton& button : buttons_) {
        button.node->setState({.isEnabled = button.focus == Focus::deploy || !isDeploying(),
                               .isFocused = focus_ == button.focus,
                               .isHovered = hoveredButton_ == button.focus,
                               .isPressed = looksPressed || button.node->pointerIsPressed()});
    }
}

}  // namespace vxm
