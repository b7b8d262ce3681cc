#include "Vexmoor_Editor/presentation/crt/ConfigPanel.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/presentation/crt/CRTGeometry.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

#include <array>

namespace vxm {
namespace {

using namespace CRTPalette;
using Focus = ConfigPanel::Focus;

constexpr std::array coreBloomChoices{BloomResolution::off, BloomResolution::half, BloomResolution::geometry};
constexpr std::array wideBloomChoices{BloomResolution::off, BloomResolution::quarter, BloomResolution::half,
                                      BloomResolution::geometry};

constexpr int rowsInColumn = 3;
constexpr double charactersAcross = 64;
constexpr double largestFontSize = 15;

bool isValueRow(Focus row)
{
    return row < Focus::haptics;
}

bool isDirectionKey(PresentationKey key)
{
    using enum PresentationKey;
    return contains(std::array{w, a, s, d, upArrow, downArrow, leftArrow, rightArrow}, key);
}

std::string valueText(GeometryResolution resolution)
{
    return resolution.divisor == 1 ? "NATIVE" : fmt::format("1/{}", resolution.divisor);
}

std::string valueText(BloomResolution resolution)
{
    constexpr std::array texts{"OFF", "1/4", "1/2", "GEOMETRY"};
    return texts[static_cast<std::size_t>(resolution)];
}

}  // namespace

/// The sizes of a layout, and the two columns of three rows that it makes.
struct ConfigPanel::Metrics {
    Metrics(const PresentationSceneGeometry& geometry, Size margins, double characterWidth);

    /// The controls of a row; the display rows fill the left column, and the feedback rows the right one.
    Rect rowRect(Focus row) const
    {
        const int index = static_cast<int>(row);
        const double x = index < rowsInColumn ? area.minX() : area.maxX() - columnWidth;
        return {x, top - rowPitch * (index % rowsInColumn + 1), columnWidth, target.height};
    }

    Point namePosition(const Rect& row) const { return {row.minX(), row.maxY() + fontSize}; }
    double gap() const { return 0.6 * fontSize; }

    Rect area;
    Size target;
    double fontSize = 0;
    double columnWidth = 0;
    double top = 0;
    double rowPitch = 0;
};

ConfigPanel::Metrics::Metrics(const PresentationSceneGeometry& geometry, Size margins, double characterWidth)
    : area(geometry.safeRect.inset(margins.width, margins.height)), target(minimumTargetSize(geometry))
{
    require(margins.isFinite() && margins.width >= 0 && margins.height >= 0 && !area.isEmpty(),
            "Settings requires finite nonnegative margins and a nonempty safe area");
    const auto cannotFit = [this](std::string_view what) {
        return fmt::format("Settings presentation geometry cannot fit its {}: safe={}, target={}", what,
                           text::describe(area), text::describe(target));
    };

    fontSize = std::min({area.width / (characterWidth * charactersAcross), largestFontSize, area.height / 18.5,
                         (area.height - 4 * target.height) / 10.5});
    if (!std::isfinite(fontSize) || fontSize <= 0)
        fatal(cannotFit("minimum targets"));
    target = {std::max(target.width, 2 * fontSize), std::max(target.height, 2 * fontSize)};

    columnWidth = (area.width - 4 * fontSize) / 2;
    if (1.2 * fontSize + 3 * target.width > columnWidth)
        fatal(cannotFit("value controls"));

    top = area.maxY() - 3.5 * fontSize;
    rowPitch = (top - (1.5 * fontSize + target.height + area.minY())) / rowsInColumn;
    if (1.7 * fontSize + target.height > rowPitch)
        fatal(cannotFit("rows") + ", font=" + text::describe(fontSize));
}

ConfigPanel::ConfigPanel(std::shared_ptr<FeedbackPreferencesEditing> feedbackPreferences,
                         std::shared_ptr<RenderQualityPreferencesEditing> renderQualityPreferences,
                         std::shared_ptr<InterfaceSoundPlaying> soundPlayer, std::function<void()> onFocusInputAccepted,
                         std::function<void()> onBack)
    : feedbackPreferences_(std::move(feedbackPreferences)),
      renderQualityPreferences_(std::move(renderQualityPreferences)),
      soundPlayer_(std::move(soundPlayer)),
      onFocusInputAccepted_(std::move(onFocusInputAccepted)),
      onBack_(std::move(onBack))
{
    backdrop_ = add<SpriteNode>(Color::black(), Size{1, 1});
    titleLabel_ = addLabel("SETTINGS", "config-title", highlightGreen);
    instructionLabel_ =
        addLabel("UP/DOWN SELECT · LEFT/RIGHT ADJUST · CONFIRM HAPTICS/BACK", "config-instruction", signalGreen);
    displayHeading_ = addLabel("DISPLAY", "config-display-heading", signalGreen);
    feedbackHeading_ = addLabel("SOUND & FEEDBACK", "config-feedback-heading", signalGreen);

    addValueRow(Focus::geometry, "RESOLUTION", "config-geometry");
    addValueRow(Focus::coreBloom, "INNER GLOW", "config-core-bloom");
    addValueRow(Focus::wideBloom, "OUTER GLOW", "config-wide-bloom");
    addValueRow(Focus::music, "MUSIC", "config-music");
    addValueRow(Focus::sfx, "SOUND EFFECTS", "config-sfx");

    hapticsLabel_ = addLabel("HAPTICS", "config-haptics-label", textGreen);
    hapticsLabel_->setAlignment(HorizontalAlignment::left, VerticalAlignment::center);
    hapticsButton_ = addControl("ON", "config-haptics-toggle", {Focus::haptics});
    backButton_ = addControl("BACK", "config-back", {Focus::back});
    refreshAppearance();
}

LabelPtr ConfigPanel::addLabel(std::string text, std::string name, Color color)
{
    return addTerminalLabel(*this, std::move(text), color, {.name = std::move(name), .zPosition = 1});
}

CRTButtonPtr ConfigPanel::addControl(std::string title, std::string name, Action action)
{
    controls_.push_back({addCRTButton(*this, std::move(title), std::move(name)), action});
    return controls_.back().button;
}

void ConfigPanel::addValueRow(Focus focus, std::string title, const std::string& identifier)
{
    const RowNodes& row = rows_.emplace_back(RowNodes{
        .focus = focus,
        .name = addLabel(std::move(title), identifier + "-label", textGreen),
        .focusReticle = add<ShapeNode>(),
        .decrement = addControl("<", identifier + "-decrement", {focus, -1}),
        .value = addLabel({}, identifier + "-value", textGreen),
        .increment = addControl(">", identifier + "-increment", {focus, 1}),
    });
    row.name->setAlignment(HorizontalAlignment::left, VerticalAlignment::center);
    row.focusReticle->setName(identifier + "-focus-reticle");
    row.focusReticle->setStrokeColor(highlightGreen);
    row.focusReticle->setZPosition(2);
}

void ConfigPanel::layout(const PresentationSceneGeometry& geometry, double horizontalMargin, double verticalMargin)
{
    const Metrics metrics(geometry, {horizontalMargin, verticalMargin}, terminalCharacterWidth(titleLabel_->font()));
    const Rect& area = metrics.area;
    const Size target = metrics.target;
    const double fontSize = metrics.fontSize;
    pointer_.reset();

    backdrop_->setSize(geometry.sceneFrame.size());
    backdrop_->setPosition(geometry.sceneFrame.center());

    const double headingY = area.maxY() - 2.5 * fontSize;
    placeLabel(*titleLabel_, 1.4 * fontSize, {area.midX(), area.maxY() - fontSize});
    placeLabel(*displayHeading_, fontSize, {metrics.rowRect(Focus::geometry).midX(), headingY});
    placeLabel(*feedbackHeading_, fontSize, {metrics.rowRect(Focus::music).midX(), headingY});
    for (const RowNodes& row : rows_)
        layoutValueRow(row, metrics.rowRect(row.focus), metrics);

    const Rect hapticsRect = metrics.rowRect(Focus::haptics);
    placeLabel(*hapticsLabel_, fontSize, metrics.namePosition(hapticsRect));
    placeButton(*hapticsButton_, fontSize, hapticsRect);

    const Size backSize{std::max(target.width, 0.6 * metrics.columnWidth), target.height};
    placeButton(*backButton_, fontSize, Rect::at(area.origin(), backSize));
    placeLabel(*instructionLabel_, 0.65 * fontSize, {area.midX(), area.minY() + target.height + metrics.gap()});
    // Where a wide font brings the line down onto BACK's focus brackets, it narrows to pass a gap beside them.
    const Rect back = backButton_->drawnRect();
    if (instructionLabel_->frame().intersects(back))
        fitLabel(*instructionLabel_, 0.65 * fontSize, 2 * (area.midX() - back.maxX() - metrics.gap()));
    refreshAppearance();
}

void ConfigPanel::layoutValueRow(const RowNodes& row, const Rect& rect, const Metrics& metrics)
{
    const Size target = metrics.target;
    require(rect.width - 2 * target.width - 2 * metrics.gap() >= target.width,
            "Settings value control cannot fit its column");

    placeLabel(*row.name, metrics.fontSize, metrics.namePosition(rect));
    placeButton(*row.decrement, metrics.fontSize, Rect::at(rect.origin(), target));
    placeLabel(*row.value, metrics.fontSize, rect.center());
    placeButton(*row.increment, metrics.fontSize, Rect::at({rect.maxX() - target.width, rect.minY()}, target));
    row.focusReticle->setPath(cornerBrackets(rect, 0.22 * std::min(target.width, target.height)));
}

ConfigPanel::RowValue ConfigPanel::value(Focus row) const
{
    const auto choice = [](const auto& choices, const auto& current, std::string_view name) {
        if (!contains(choices, current))
            fatal(fmt::format("Render configuration {} value is not present in its ordered cases", name));
        return RowValue{valueText(current), current != choices.front(), current != choices.back()};
    };

    const RenderQualityConfiguration quality = renderQualityPreferences_->current();
    if (row == Focus::geometry)
        return choice(renderQualityPreferences_->availableGeometryResolutions(), quality.geometryResolution,
                      "geometry");
    if (row == Focus::coreBloom)
        return choice(coreBloomChoices, quality.coreBloomResolution, "core bloom");
    if (row == Focus::wideBloom)
        return choice(wideBloomChoices, quality.wideBloomResolution, "wide bloom");

    const FeedbackPreferences feedback = feedbackPreferences_->current();
    const Int step = (row == Focus::music ? feedback.music : feedback.sfx).step;
    return {step == 0 ? "OFF" : fmt::format("{}%", step * 10), step > 0, step < AudioPreferenceChannel::maximumStep};
}

void ConfigPanel::refreshAppearance()
{
    const auto ink = [this](Focus row) { return showsFocus(row) ? highlightGreen : textGreen; };
    for (const RowNodes& row : rows_) {
        const RowValue shown = value(row.focus);
        row.name->setFontColor(ink(row.focus));
        row.value->setFontColor(ink(row.focus));
        row.value->setText(shown.text);
        row.focusReticle->setHidden(!showsFocus(row.focus));
        refreshButton(*row.decrement, {row.focus, -1}, shown.canDecrement);
        refreshButton(*row.increment, {row.focus, 1}, shown.canIncrement);
    }

    hapticsLabel_->setFontColor(ink(Focus::haptics));
    hapticsButton_->setTitle(feedbackPreferences_->current().hapticsEnabled ? "ON" : "OFF");
    refreshButton(*hapticsButton_, {Focus::haptics});
    refreshButton(*backButton_, {Focus::back});
}

void ConfigPanel::refreshButton(CRTButtonNode& button, Action action, bool isEnabled)
{
    button.setState({.isEnabled = isEnabled,
                     .isFocused = !isValueRow(action.row) && focus_ == action.row,
                     .isHovered = pointer_.hovered() == action,
                     .isPressed = pointer_.pressed() == action});
}

void ConfigPanel::update()
{
    const MenuInput pressed = input_.poll(pressedKeys_);
    if (pressed.cancel) {
        onFocusInputAccepted_();
        perform({Focus::back});
        return;
    }

    if (pressed.up || pressed.down)
        moveFocus(pressed.up ? -1 : 1);
    else if ((pressed.left || pressed.right) && isValueRow(focus_))
        adjustFocusedValue(pressed.left ? -1 : 1);

    if (pressed.select && !isValueRow(focus_)) {
        onFocusInputAccepted_();
        perform({focus_});
    }
}

void ConfigPanel::resetFocusAndInput()
{
    focus_ = Focus::geometry;
    // The release of the key that closed the panel went to the host, so the keys are forgotten too.
    presentationActivityDidChange(false);
}

void ConfigPanel::presentationActivityDidChange(bool isActive)
{
    if (isActive)
        return;
    pointer_.reset();
    pressedKeys_.clear();
    input_.disarm();
    refreshAppearance();
}

void ConfigPanel::handleKeyEvent(const std::optional<PresentationKeyEvent>& event)
{
    pressedKeys_.receive(event);
    if (event && event->isDown && isDirectionKey(event->key) && pointer_.clearHover())
        refreshAppearance();
}

void ConfigPanel::handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples)
{
    const auto outcome = pointer_.handle(phase, samples, [this](Point location) { return actionAt(location); });
    if (outcome.activated)
        perform(*outcome.activated);
    else if (outcome.didChange)
        refreshAppearance();
}

void ConfigPanel::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    if (pointer_.setHovered(sample ? actionAt(sample->sceneLocation) : std::nullopt))
        refreshAppearance();
}

void ConfigPanel::setPresentationInputOwner(PresentationInputOwner owner)
{
    owner_ = owner;
    for (const Control& control : controls_)
        control.button->setPresentationInputOwner(owner);
    refreshAppearance();
}

std::optional<ConfigPanel::Action> ConfigPanel::actionAt(Point location) const
{
    const Control* hit =
        findFirst(controls_, [&](const Control& control) { return control.button->hitRect().contains(location); });
    return hit ? std::optional(hit->action) : std::nullopt;
}

void ConfigPanel::moveFocus(int offset)
{
    if (offset != -1 && offset != 1)
        fatal(fmt::format("Config focus offset must be -1 or 1; received {}", offset));
    onFocusInputAccepted_();
    pointer_.clearHover();
    const Focus next = std::clamp(static_cast<Focus>(static_cast<int>(focus_) + offset), Focus::geometry, Focus::back);
    if (std::exchange(focus_, next) != next)
        soundPlayer_->play(InterfaceSound::focus);
    refreshAppearance();
}

void ConfigPanel::adjustFocusedValue(int offset)
{
    if (offset != -1 && offset != 1)
        fatal(fmt::format("Config adjustment offset must be -1 or 1; received {}", offset));
    onFocusInputAccepted_();
    pointer_.clearHover();
    perform({focus_, offset});
}

void ConfigPanel::perform(Action action)
{
    focus_ = action.row;
    if (action.row == Focus::back) {
        soundPlayer_->play(InterfaceSound::back);
    } else if (action.row == Focus::haptics) {
        require(feedbackPreferences_->toggleHaptics(), "Haptics preference toggle did not change its value");
        soundPlayer_->play(InterfaceSound::activate);
    } else if (stepValue(action)) {
        soundPlayer_->play(action.step < 0 ? InterfaceSound::decrement : InterfaceSound::increment);
    }

    refreshAppearance();
    if (action.row == Focus::back)
        onBack_();
}

bool ConfigPanel::stepValue(Action action)
{
    RenderQualityPreferencesEditing& quality = *renderQualityPreferences_;
    const bool isUp = action.step > 0;
    if (action.row == Focus::geometry)
        return isUp ? quality.increaseGeometryResolution() : quality.decreaseGeometryResolution();
    if (action.row == Focus::coreBloom)
        return isUp ? quality.increaseCoreBloomResolution() : quality.decreaseCoreBloomResolution();
    if (action.row == Focus::wideBloom)
        return isUp ? quality.increaseWideBloomResolution() : quality.decreaseWideBloomResolution();

    const auto category = action.row == Focus::music ? AudioPreferenceCategory::music : AudioPreferenceCategory::sfx;
    return isUp ? feedbackPreferences_->incrementStep(category) : feedbackPreferences_->decrementStep(category);
}

}  // namespace vxm
