#include "Vexmoor_Editor/frontend/menus/AboutScene.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Vexmoor_Editor/frontend/menus/QRCode.h"
#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"
#include "Vexmoor_Editor/resources/ApplicationBundle.h"

#include <array>

namespace vxm {
namespace {

using namespace CRTPalette;
using Focus = AboutScene::Focus;

constexpr std::array allButtons{Focus::website, Focus::join, Focus::back};
constexpr std::array descriptionLines{"A Y2K TECHNO-THRILLER TANK GAME. CAPTURE THE FLAG,",
                                      "SURVIVE THE ARENA, AND STOP A CIVILIZATION-ENDING", "TECHNOLOGY WIPE."};

constexpr double margin = 24;
constexpr double columnCount = 62;
constexpr double lineCount = 25;
constexpr double largestFontSize = 14;
constexpr double smallestCodeSide = 32;

}  // namespace

AboutMetadata::AboutMetadata(std::string version, std::string build)
    : version(std::move(version)), build(std::move(build))
{
    require(!this->version.empty(), "About metadata requires a nonempty version");
    require(!this->build.empty(), "About metadata requires a nonempty build");
}

AboutMetadata::AboutMetadata(const ApplicationBundle& bundle) : version(bundle.version), build(bundle.build)
{
    require(!version.empty(), "About metadata is missing required version in " + bundle.path.string());
    require(!build.empty(), "About metadata is missing required build in " + bundle.path.string());
}

AboutScene::AboutScene(const AboutMetadata& metadata, bool isTelevision, std::shared_ptr<AboutURLOpening> opener,
                       std::shared_ptr<InterfaceSoundPlaying> soundPlayer, std::function<void()> onBack)
    : isTelevision_(isTelevision),
      opener_(std::move(opener)),
      soundPlayer_(std::move(soundPlayer)),
      onBack_(std::move(onBack)),
      focus_(isTelevision ? Focus::back : Focus::website)
{
    require(isTelevision || opener_, "Interactive About scene requires a platform URL opener");
    input_.arm({.select = true, .cancel = true});

    Node& root = contentRoot();
    title_ = addTerminalLabel(root, "VEXMOOR", highlightGreen, {.name = "about-title"});
    version_ =
        addTerminalLabel(root, fmt::format("VERSION {} (BUILD {})", metadata.version, metadata.build), signalGreen);
    copyrightLabel_ = addTerminalLabel(root, std::string(copyright), dimGreen);
    failure_ = addTerminalLabel(root, "UNABLE TO OPEN LINK", softGreen, {.name = "about-failure"});
    failure_->setHidden(true);
    for (const char* line : descriptionLines)
        descriptionLabels_.push_back(addTerminalLabel(root, line, textGreen));

    buttons_ = {addCRTButton(root, "WEBSITE", "about-website-button"),
                addCRTButton(root, "FOLLOW", "about-join-button"), addCRTButton(root, "BACK", "about-back-button")};
    if (isTelevision) {
        addLinkCode(Focus::website, websiteURL);
        addLinkCode(Focus::join, joinURL);
    }
}

void AboutScene::addLinkCode(Focus link, std::string_view url)
{
    button(link).setHidden(true);
    auto label = addTerminalLabel(contentRoot(), fmt::format("{} · {}", button(link).title(), url), textGreen);
    auto code = contentRoot().add<SpriteNode>(Color::white(), Size{});
    code->setName(fmt::format("about-qr-{}", linkCodes_.size()));
    linkCodes_.push_back({url, std::move(label), std::move(code)});
}

void AboutScene::layoutContent()
{
    hovered_.reset();
    const PresentationSceneGeometry geometry = layoutGeometry("About");
    const Rect area = geometry.safeRect.inset(margin, margin);
    const double characterWidth = terminalCharacterWidth(title_->font());
    const double fontSize =
        std::min({largestFontSize, area.width / (columnCount * characterWidth), area.height / lineCount});
    if (!std::isfinite(fontSize) || fontSize <= 0)
        fatal("About layout calculated invalid font size " + text::describe(fontSize));

    const Size target = minimumTargetSize(geometry);
    const Size buttonSize{std::max(area.width * (isTelevision_ ? 0.26 : 0.22), target.width),
                          std::max(2.6 * fontSize, target.height)};
    const auto [x, y] = area.center();

    placeLabel(*title_, 1.35 * fontSize, {x, area.maxY() - fontSize});
    for (int line = 0; const LabelPtr& label : descriptionLabels_)
        placeLabel(*label, 0.78 * fontSize, {x, area.maxY() - fontSize * (3.2 + 1.15 * line++)});
    placeLabel(*version_, 0.82 * fontSize, {x, y + 1.15 * fontSize});
    placeLabel(*copyrightLabel_, 0.66 * fontSize, {x, y});
    placeLabel(*failure_, 0.75 * fontSize, {x, area.minY() + buttonSize.height + 1.1 * fontSize});

    if (isTelevision_) {
        layoutLinkCodes(area, fontSize);
    } else {
        const double bottom = y - 4.2 * fontSize;
        placeButton(button(Focus::website), fontSize, Rect::at({x - buttonSize.width - fontSize, bottom}, buttonSize));
        placeButton(button(Focus::join), fontSize, Rect::at({x + fontSize, bottom}, buttonSize));
    }
    placeButton(button(Focus::back), fontSize, Rect::at({x - buttonSize.width / 2, area.minY()}, buttonSize));
    refreshButtons();
}

void AboutScene::layoutLinkCodes(const Rect& area, double fontSize)
{
    const double side = std::floor(std::min(area.width * 0.14, area.height * 0.24));
    require(side >= smallestCodeSide, "About television layout cannot fit QR codes");

    double offset = -0.22 * area.width;
    for (const LinkCode& link : linkCodes_) {
        const double x = area.midX() + std::exchange(offset, -offset);
        placeLabel(*link.label, 0.58 * fontSize, {x, area.midY() - 1.7 * fontSize});
        link.code->setTexture(makeQRCode(link.url, static_cast<int>(side)));
        link.code->setSize({side, side});
        link.code->setPosition({x, area.midY() - 4.7 * fontSize - side / 2});
    }
}

/// Left and right both advance the focus, so they count as one control. A direction key that was pressed for the
/// previous screen does not count.
MenuInput AboutScene::heldInput() const
{
    const MenuInput directions = heldMenuInput(pressedPresentationKeys(), {.readsKeyboardState = false});
    const MenuInput held = heldMenuInput(pressedPresentationKeys());
    return {.right = directions.left || directions.right, .select = held.select, .cancel = held.cancel};
}

void AboutScene::update(double /*currentTime*/)
{
    if (didReturn_)
        return;
    const MenuInput pressed = input_.poll(heldInput());
    if (pressed.right && !isTelevision_) {
        setPresentationInputOwner(PresentationInputOwner::focus);
        focus_ = allButtons[(static_cast<std::size_t>(focus_) + 1) % allButtons.size()];
        soundPlayer_->play(InterfaceSound::focus);
    }
    if (pressed.cancel || pressed.select) {
        setPresentationInputOwner(PresentationInputOwner::focus);
        activate(pressed.cancel ? Focus::back : focus_);
    }
    refreshButtons();
}

void AboutScene::activate(Focus focus)
{
    if (focus != Focus::back) {
        openLink(focus == Focus::website ? websiteURL : joinURL);
    } else if (!std::exchange(didReturn_, true)) {
        soundPlayer_->play(InterfaceSound::back);
        onBack_();
    }
}

void AboutScene::openLink(std::string_view url)
{
    if (isTelevision_ || !isActive_ || pendingRequest_ || didReturn_)
        return;
    pendingRequest_ = ++lastRequest_;
    failure_->setHidden(true);
    refreshButtons();

    opener_->open(url, [this, alive = weak_from_this(), request = lastRequest_](bool didOpen) {
        if (!alive.expired())
            finishRequest(request, didOpen);
    });
}

void AboutScene::finishRequest(Int request, bool didOpen)
{
    if (pendingRequest_ != request)
        return;
    pendingRequest_.reset();
    failure_->setHidden(didOpen);
    refreshButtons();
}

std::optional<Focus> AboutScene::buttonAt(Point location) const
{
    for (const Focus focus : allButtons) {
        if (button(focus).hitRect().contains(location))
            return focus;
    }
    return std::nullopt;
}

void AboutScene::handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples)
{
    if (didReturn_)
        return;
    if (phase == PresentationPointerPhase::began && !samples.empty())
        focus_ = buttonAt(samples.front().sceneLocation).value_or(focus_);
    for (const Focus focus : allButtons) {
        if (button(focus).handlePointer(phase, samples))
            activate(focus);
    }
    refreshButtons();
}

void AboutScene::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    if (isTelevision_)
        return;
    if (sample)
        setPresentationInputOwner(PresentationInputOwner::pointer);
    hovered_ = sample ? buttonAt(sample->sceneLocation) : std::nullopt;
    refreshButtons();
}

void AboutScene::presentationActivityDidChange(bool isActive)
{
    CRTScene::presentationActivityDidChange(isActive);
    isActive_ = isActive;
    if (!isActive) {
        pendingRequest_.reset();
        hovered_.reset();
        input_.arm(MenuInput::all());
    }
    refreshButtons();
}

void AboutScene::refreshButtons()
{
    const bool areLinksEnabled = !pendingRequest_ && !isTelevision_;
    for (const Focus focus : allButtons) {
        button(focus).setState({.isEnabled = focus == Focus::back || areLinksEnabled,
                                .isFocused = focus_ == focus,
                                .isHovered = hovered_ == focus,
                                .isPressed = button(focus).pointerIsPressed()});
    }
}

}  // namespace vxm
