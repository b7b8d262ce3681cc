#include "Vexmoor_Editor/performance/PerformanceRigScene.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/GeometryText.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"
#include "Vexmoor_Editor/presentation/crt/MenuInput.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vxm {
namespace {

using RigAction = PerformanceRigScene::Action;
using Focus = PerformanceRigScene::Focus;
using PhaseKind = PerformanceRigScene::Phase::Kind;

constexpr std::array runModes{PerformanceRunMode::smoke, PerformanceRunMode::characterize,
                              PerformanceRunMode::sustained};
constexpr std::array coreBloomChoices{BloomResolution::off, BloomResolution::half, BloomResolution::geometry};
constexpr std::array wideBloomChoices{BloomResolution::off, BloomResolution::quarter, BloomResolution::half,
                                      BloomResolution::geometry};
constexpr double contentInset = 24;

const std::vector<Focus> recommendedOrder{Focus::mode, Focus::recommended, Focus::custom, Focus::start};
const std::vector<Focus> customOrder{Focus::mode,      Focus::recommended, Focus::custom, Focus::geometry,
                                     Focus::coreBloom, Focus::wideBloom,   Focus::start};

constexpr Color bright = CRTPalette::highlightGreen;
constexpr Color normal = CRTPalette::textGreen;
constexpr Color dim = CRTPalette::dimGreen;

template <class Range, class Value>
std::size_t indexIn(const Range& choices, const Value& value)
{
    const auto found = std::ranges::find(choices, value);
    if (found == std::ranges::end(choices))
        fatal("Performance rig configuration value is unavailable");
    return static_cast<std::size_t>(found - std::ranges::begin(choices));
}

template <class Range>
auto stepped(const Range& choices, std::size_t index, int offset)
{
    const auto last = static_cast<Int>(std::size(choices)) - 1;
    return choices[static_cast<std::size_t>(std::clamp<Int>(static_cast<Int>(index) + offset, 0, last))];
}

bool isCustomRowAction(RigAction action)
{
    return action >= RigAction::decrementGeometry && action <= RigAction::incrementWideBloom;
}

std::string uppercase(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
    return result;
}

}  // namespace

PerformanceRigScene::PerformanceRigScene(
    Int displayScale, std::function<void(PerformanceRunMode, const PerformanceRenderSelection&)> onStart,
    std::function<void()> onExportResults, PerformanceRunMode runMode)
    : displayScale_(displayScale),
      onStart_(std::move(onStart)),
      onExportResults_(std::move(onExportResults)),
      runMode_(runMode)
{
    require(displayScale >= 1, "Performance rig display scale must be positive");
    Node& root = contentRoot();
    titleLabel_ = addTerminalLabel(root, "PERFORMANCE CHARACTERIZATION", bright,
                                   {.name = "rig-title", .horizontal = HorizontalAlignment::left});
    detailLabel_ = addTerminalLabel(root, "SELECT CONFIGURATION", normal, {.name = "rig-detail"});
    estimateLabel_ = addTerminalLabel(root, "ESTIMATED DURATION: 10 MIN", normal,
                                      {.name = "rig-estimate", .horizontal = HorizontalAlignment::right});
    modeRow_ = addRow("RUN MODE", "CHARACTERIZE");
    recommendedButton_ = addCRTButton(root, "RECOMMENDED", "rig-recommended");
    customButton_ = addCRTButton(root, "CUSTOM", "rig-custom");
    selectionLabel_ = addTerminalLabel(root, "ACTIVE: RECOMMENDED", normal, {.name = "rig-selection"});
    geometryRow_ = addRow("RESOLUTION", "NATIVE");
    coreBloomRow_ = addRow("INNER GLOW", "1/2");
    wideBloomRow_ = addRow("OUTER GLOW", "OFF");
    startButton_ = addCRTButton(root, "START", "rig-start", 0, CRTButtonNode::Role::primary);
    exportButton_ = addCRTButton(root, "EXPORT RESULTS", "rig-export", 0, CRTButtonNode::Role::primary);
    progressTrack_ = root.add<ShapeNode>();
    progressTrack_->setStrokeColor(normal);
    progressTrack_->setLineWidth(2);
    progressFill_ = root.add<ShapeNode>();
    progressFill_->setFillColor(CRTPalette::darkGreen);
    progressFill_->setZPosition(-1);
}

PerformanceRigScene::RowNodes PerformanceRigScene::addRow(std::string name, std::string value)
{
    Node& root = contentRoot();
    const std::string tag = uppercase(name);
    return {addTerminalLabel(root, std::move(name), normal, {.horizontal = HorizontalAlignment::left}),
            addCRTButton(root, "<", "rig-decrement " + tag), addTerminalLabel(root, std::move(value), normal),
            addCRTButton(root, ">", "rig-increment " + tag)};
}

// Input.

PerformanceRigScene::Input PerformanceRigScene::pollInput() const
{
    const MenuInput held = heldMenuInput(pressedPresentationKeys());
    return {held.up, held.down, held.left, held.right, held.select};
}

void PerformanceRigScene::update(double /*currentTime*/)
{
    if (phase_.kind == PhaseKind::countdown || phase_.kind == PhaseKind::progress)
        return;
    const Input input = pollInput();
    const Input previous = std::exchange(previousInput_, input);
    if (!inputArmed_) {
        inputArmed_ = !input.any();
        return;
    }
    const auto rose = [&](bool now, bool before) { return now && !before; };
    if (phase_.kind == PhaseKind::result) {
        if (rose(input.select, previous.select)) {
            setPresentationInputOwner(PresentationInputOwner::focus);
            onExportResults_();
        }
        return;
    }
    if (hasStarted_)
        return;
    if (rose(input.up, previous.up)) {
        setPresentationInputOwner(PresentationInputOwner::focus);
        moveFocus(-1);
    } else if (rose(input.down, previous.down)) {
        setPresentationInputOwner(PresentationInputOwner::focus);
        moveFocus(1);
    } else if (rose(input.left, previous.left)) {
        setPresentationInputOwner(PresentationInputOwner::focus);
        adjust(-1);
    } else if (rose(input.right, previous.right)) {
        setPresentationInputOwner(PresentationInputOwner::focus);
        adjust(1);
    }
    if (rose(input.select, previous.select)) {
        setPresentationInputOwner(PresentationInputOwner::focus);
        if (phase_.kind == PhaseKind::setup && !hasStarted_) {
            if (focus_ == Focus::recommended)
                perform(RigAction::selectRecommended);
            else if (focus_ == Focus::custom)
                perform(RigAction::selectCustom);
            else if (focus_ == Focus::start)
                perform(RigAction::start);
        }
    }
    refreshControls();
}

const std::vector<Focus>& PerformanceRigScene::focusOrder() const
{
    return selection_.kind == PerformanceRenderSelectionKind::custom ? customOrder : recommendedOrder;
}

void PerformanceRigScene::moveFocus(int offset)
{
    if (phase_.kind != PhaseKind::setup || hasStarted_)
        return;
    if (offset != -1 && offset != 1)
        fatal(fmt::format("Performance rig focus offset must be -1 or 1; received {}", offset));
    const std::vector<Focus>& order = focusOrder();
    const auto found = std::ranges::find(order, focus_);
    if (found == order.end())
        fatal("Performance rig focus is unavailable for its selection");
    focus_ = stepped(order, static_cast<std::size_t>(found - order.begin()), offset);
    hoveredAction_.reset();
    refreshControls();
}

void PerformanceRigScene::adjust(int offset)
{
    if (phase_.kind != PhaseKind::setup || hasStarted_)
        return;
    if (offset != -1 && offset != 1)
        fatal(fmt::format("Performance rig adjustment offset must be -1 or 1; received {}", offset));
    const bool down = offset < 0;
    switch (focus_) {
    case Focus::mode: perform(down ? RigAction::decrementMode : RigAction::incrementMode); break;
    case Focus::geometry: perform(down ? RigAction::decrementGeometry : RigAction::incrementGeometry); break;
    case Focus::coreBloom: perform(down ? RigAction::decrementCoreBloom : RigAction::incrementCoreBloom); break;
    case Focus::wideBloom: perform(down ? RigAction::decrementWideBloom : RigAction::incrementWideBloom); break;
    default: break;
    }
}

void PerformanceRigScene::perform(RigAction action)
{
    if (action == RigAction::exportResults) {
        if (phase_.kind == PhaseKind::result)
            onExportResults_();
        else if (phase_.kind == PhaseKind::setup && !hasStarted_)
            fatal("Performance result export is unavailable during setup");
        return;
    }
    if (phase_.kind != PhaseKind::setup || hasStarted_)
        return;
    switch (action) {
    case RigAction::decrementMode:
    case RigAction::incrementMode: changeRunMode(action == RigAction::decrementMode ? -1 : 1); break;
    case RigAction::selectRecommended:
        selection_ = PerformanceRenderSelection::recommended();
        focus_ = Focus::recommended;
        break;
    case RigAction::selectCustom:
        selection_ = PerformanceRenderSelection::custom(customConfiguration_);
        focus_ = Focus::custom;
        break;
    case RigAction::decrementGeometry:
    case RigAction::incrementGeometry: adjustGeometry(action == RigAction::decrementGeometry ? -1 : 1); break;
    case RigAction::decrementCoreBloom:
    case RigAction::incrementCoreBloom: adjustCoreBloom(action == RigAction::decrementCoreBloom ? -1 : 1); break;
    case RigAction::decrementWideBloom:
    case RigAction::incrementWideBloom: adjustWideBloom(action == RigAction::decrementWideBloom ? -1 : 1); break;
    case RigAction::start:
        inputArmed_ = false;
        hasStarted_ = true;
        refreshControls();
        onStart_(runMode_, selection_);
        break;
    case RigAction::exportResults: break;
    }
    refreshControls();
}

void PerformanceRigScene::changeRunMode(int offset)
{
    runMode_ = stepped(runModes, indexIn(runModes, runMode_), offset);
    focus_ = Focus::mode;
}

void PerformanceRigScene::adjustGeometry(int offset)
{
    if (selection_.kind != PerformanceRenderSelectionKind::custom)
        return;
    const std::vector<Int> choices = ascendingGeometryDivisors(displayScale_);
    customConfiguration_.geometryResolution = {
        stepped(choices, indexIn(choices, customConfiguration_.geometryResolution.divisor), offset)};
    focus_ = Focus::geometry;
    selection_ = PerformanceRenderSelection::custom(customConfiguration_);
}

void PerformanceRigScene::adjustCoreBloom(int offset)
{
    if (selection_.kind != PerformanceRenderSelectionKind::custom)
        return;
    customConfiguration_.coreBloomResolution =
        stepped(coreBloomChoices, indexIn(coreBloomChoices, customConfiguration_.coreBloomResolution), offset);
    focus_ = Focus::coreBloom;
    selection_ = PerformanceRenderSelection::custom(customConfiguration_);
}

void PerformanceRigScene::adjustWideBloom(int offset)
{
    if (selection_.kind != PerformanceRenderSelectionKind::custom)
        return;
    customConfiguration_.wideBloomResolution =
        stepped(wideBloomChoices, indexIn(wideBloomChoices, customConfiguration_.wideBloomResolution), offset);
    focus_ = Focus::wideBloom;
    selection_ = PerformanceRenderSelection::custom(customConfiguration_);
}

std::string PerformanceRigScene::estimatedDurationText() const
{
    const auto passes = PerformanceAutorunPass::executionPlan(runMode_, selection_, displayScale_).size();
    const std::size_t secondsPerPass = runMode_ == PerformanceRunMode::sustained ? 13 : 15;
    return fmt::format("{} MIN", (secondsPerPass * passes + 59) / 60);
}

std::optional<RigAction> PerformanceRigScene::actionAt(Point location) const
{
    for (const auto& [rect, action] : actionRects_) {
        const bool isAllowed = !isCustomRowAction(action) || selection_.kind == PerformanceRenderSelectionKind::custom;
        if (rect.contains(location) && isAllowed)
            return action;
    }
    return std::nullopt;
}

void PerformanceRigScene::handleDirectPointer(PresentationPointerPhase phase, PointerSamples samples)
{
    if (phase_.kind == PhaseKind::countdown || phase_.kind == PhaseKind::progress ||
        (phase_.kind == PhaseKind::setup && hasStarted_))
        return;
    if (phase == PresentationPointerPhase::began) {
        for (const PresentationPointerSample& sample : samples) {
            const std::optional<RigAction> action = actionAt(sample.sceneLocation);
            if (!action)
                continue;
            setPresentationInputOwner(sample.kind == PresentationPointerKind::indirect ? PresentationInputOwner::pointer
                                                                                       : PresentationInputOwner::touch);
            if (!pointerCapture_.active) {
                pointerCapture_.begin(sample, *action);
                pressedAction_ = action;
                refreshControls();
            }
            break;
        }
        return;
    }
    if (!pointerCapture_.active)
        return;
    for (const PresentationPointerSample& sample : samples) {
        if (sample.id != pointerCapture_.active->pointerID)
            continue;
        const auto outcome = pointerCapture_.update(phase, sample, actionAt(sample.sceneLocation));
        if (!outcome)
            return;
        pressedAction_.reset();
        if (outcome->isReleased())
            perform(outcome->token);
        else
            refreshControls();
        return;
    }
}

void PerformanceRigScene::updateHover(const std::optional<PresentationHoverSample>& sample)
{
    const bool ignores = phase_.kind == PhaseKind::countdown || phase_.kind == PhaseKind::progress ||
                         (phase_.kind == PhaseKind::setup && hasStarted_);
    if (ignores || !sample) {
        hoveredAction_.reset();
    } else {
        setPresentationInputOwner(PresentationInputOwner::pointer);
        hoveredAction_ = actionAt(sample->sceneLocation);
    }
    refreshControls();
}

void PerformanceRigScene::presentationActivityDidChange(bool isActive)
{
    CRTScene::presentationActivityDidChange(isActive);
    if (isActive)
        return;
    pointerCapture_.active.reset();
    pressedAction_.reset();
    hoveredAction_.reset();
    previousInput_ = {};
    inputArmed_ = false;
    refreshControls();
}

void PerformanceRigScene::inputOwnerDidChange(PresentationInputOwner owner)
{
    CRTScene::inputOwnerDidChange(owner);
    refreshControls();
}

// Phases.

void PerformanceRigScene::showCountdown(Int secondsRemaining)
{
    phase_ = Phase::countdown(secondsRemaining);
    detailLabel_->setText(fmt::format("STARTING IN {}", secondsRemaining));
    relayout();
}

void PerformanceRigScene::showProgress(std::string scenarioName, Int scenarioIndex, Int scenarioCount, double fraction)
{
    detailLabel_->setText(fmt::format("{} · {} OF {}", uppercase(scenarioName), scenarioIndex + 1, scenarioCount));
    phase_ = Phase::progress(std::move(scenarioName), scenarioIndex, scenarioCount, clamp01(fraction));
    relayout();
}

void PerformanceRigScene::showResult(std::string_view detail, const std::vector<std::string>& lines)
{
    phase_ = Phase::result();
    detailLabel_->setText(detail);
    for (const LabelPtr& label : resultLabels_)
        label->removeFromParent();
    resultLabels_.clear();
    for (const std::string& line : lines)
        resultLabels_.push_back(addTerminalLabel(contentRoot(), line, normal, {.name = "rig-result"}));
    focus_ = Focus::exportResults;
    relayout();
}

void PerformanceRigScene::relayout()
{
    if (presentationMetrics())
        layoutContent();
}

// Layout.

void PerformanceRigScene::layoutContent()
{
    const PresentationSceneGeometry geometry = layoutGeometry("Performance rig");
    const Rect content = geometry.safeRect.inset(contentInset, contentInset);
    const double unitsX = geometry.sceneUnitsPerViewPoint.width;
    const double unitsY = geometry.sceneUnitsPerViewPoint.height;
    const double glyph = terminalCharacterWidth();
    const double fontSize = std::min({15.0, content.height / 24, content.width / (60 * glyph)});
    const double arrowWidth = std::max(44 * unitsX, 2.2 * fontSize);
    const double rowHeight = std::max(44 * unitsY, 2.2 * fontSize);
    if (!std::isfinite(fontSize) || fontSize <= 0 || 4.5 * arrowWidth > content.width ||
        6.2 * rowHeight > content.height)
        fatal(fmt::format("Performance rig cannot fit presentation geometry: safe={}, target={}",
                          text::describe(content), text::describe(Size{arrowWidth, rowHeight})));

    pointerCapture_.active.reset();
    pressedAction_.reset();
    hoveredAction_.reset();
    placeLabel(*titleLabel_, fontSize, {content.minX(), content.maxY() - 0.55 * fontSize});
    placeLabel(*detailLabel_, fontSize, {content.midX(), content.maxY() - 3 * fontSize});
    detailLabel_->setHidden(phase_.kind == PhaseKind::setup);
    layoutRows(content, fontSize, arrowWidth, rowHeight, unitsY);
    layoutProgress(content, fontSize, rowHeight);
    refreshControls();
}

void PerformanceRigScene::layoutRow(const RowNodes& row, double y, const Rect& content, double fontSize,
                                    double arrowWidth, double rowHeight)
{
    const double width = content.width;
    if (0.34 * width + 2 * arrowWidth + 0.25 * width > width)
        fatal("Performance rig row does not fit safe geometry");
    placeLabel(*row.name, fontSize, {content.minX(), y + rowHeight / 2});
    const double x0 = content.maxX() - (2 * arrowWidth + 0.25 * width);
    placeButton(*row.decrement, fontSize, {x0, y, arrowWidth, rowHeight});
    placeLabel(*row.value, fontSize, {x0 + arrowWidth + 0.125 * width, y + rowHeight / 2});
    placeButton(*row.increment, fontSize, {x0 + arrowWidth + 0.25 * width, y, arrowWidth, rowHeight});
}

void PerformanceRigScene::layoutRows(const Rect& content, double fontSize, double arrowWidth, double rowHeight,
                                     double unitsY)
{
    const double width = content.width;
    const double modeBottom = content.maxY() - 1.15 * fontSize - rowHeight;
    layoutRow(modeRow_, modeBottom, content, fontSize, arrowWidth, rowHeight);
    const double selectionBottom = modeBottom - rowHeight - unitsY;
    const double buttonWidth = std::min(16 * fontSize, (width - 2 * fontSize) / 2);
    placeButton(*recommendedButton_, fontSize,
                {content.midX() - fontSize - buttonWidth, selectionBottom, buttonWidth, rowHeight});
    placeButton(*customButton_, fontSize, {content.midX() + fontSize, selectionBottom, buttonWidth, rowHeight});
    placeLabel(*selectionLabel_, 0.7 * fontSize, {content.midX(), selectionBottom - 0.45 * fontSize});
    // A font whose capitals fill their cell would reach up into the focus brackets of the two buttons.
    const double clearance = selectionLabel_->position().y - recommendedButton_->drawnRect().minY();
    fitLabel(*selectionLabel_, 0.7 * fontSize, Size{width, -2 * clearance});
    const std::array customRows{&geometryRow_, &coreBloomRow_, &wideBloomRow_};
    for (std::size_t index = 0; index < customRows.size(); ++index) {
        const double bottom =
            selectionBottom - rowHeight - 0.55 * fontSize - static_cast<double>(index) * (rowHeight + unitsY);
        layoutRow(*customRows[index], bottom, content, fontSize, arrowWidth, rowHeight);
    }
    placeButton(*startButton_, fontSize,
                {content.midX() - std::min(10 * fontSize, 0.28 * width), content.minY(),
                 std::min(20 * fontSize, 0.56 * width), rowHeight});
    placeLabel(*estimateLabel_, 0.7 * fontSize, {content.maxX(), content.maxY() - 0.55 * fontSize});

    const bool isSetup = phase_.kind == PhaseKind::setup;
    for (const RowNodes* row : {&modeRow_, &geometryRow_, &coreBloomRow_, &wideBloomRow_}) {
        for (Node* node : std::initializer_list<Node*>{row->name.get(), row->decrement.get(), row->value.get(),
                                                       row->increment.get()})
            node->setHidden(!isSetup);
    }
    for (Node* node : std::initializer_list<Node*>{estimateLabel_.get(), recommendedButton_.get(), customButton_.get(),
                                                   selectionLabel_.get(), startButton_.get()})
        node->setHidden(!isSetup);

    actionRects_.clear();
    if (!isSetup)
        return;
    actionRects_ = {
        {modeRow_.decrement->hitRect(), RigAction::decrementMode},
        {modeRow_.increment->hitRect(), RigAction::incrementMode},
        {recommendedButton_->hitRect(), RigAction::selectRecommended},
        {customButton_->hitRect(), RigAction::selectCustom},
        {geometryRow_.decrement->hitRect(), RigAction::decrementGeometry},
        {geometryRow_.increment->hitRect(), RigAction::incrementGeometry},
        {coreBloomRow_.decrement->hitRect(), RigAction::decrementCoreBloom},
        {coreBloomRow_.increment->hitRect(), RigAction::incrementCoreBloom},
        {wideBloomRow_.decrement->hitRect(), RigAction::decrementWideBloom},
        {wideBloomRow_.increment->hitRect(), RigAction::incrementWideBloom},
        {startButton_->hitRect(), RigAction::start},
    };
}

void PerformanceRigScene::layoutProgress(const Rect& content, double fontSize, double rowHeight)
{
    const bool showsTrack = phase_.kind == PhaseKind::countdown || phase_.kind == PhaseKind::progress;
    progressTrack_->setHidden(!showsTrack);
    progressFill_->setHidden(!showsTrack);
    const double fraction = phase_.kind == PhaseKind::progress ? phase_.fraction : 0;
    const double bottom = content.midY() - rowHeight / 2;
    progressTrack_->setPath(Path::rectangle({content.minX(), bottom, content.width, rowHeight}));
    progressFill_->setPath(Path::rectangle({content.minX(), bottom, fraction * content.width, rowHeight}));

    const double glyph = terminalCharacterWidth();
    for (std::size_t index = 0; index < resultLabels_.size(); ++index) {
        LabelNode& label = *resultLabels_[index];
        const auto characters = static_cast<double>(std::max<std::size_t>(label.text().size(), 1));
        placeLabel(label, std::min(content.width / (characters * glyph), 0.9 * fontSize),
                   {content.midX(), content.maxY() - (6 + 2 * static_cast<double>(index)) * fontSize});
        label.setHidden(phase_.kind != PhaseKind::result);
    }
    exportButton_->setHidden(phase_.kind != PhaseKind::result);
    if (phase_.kind == PhaseKind::result) {
        placeButton(*exportButton_, fontSize,
                    {content.midX() - std::min(11 * fontSize, 0.3 * content.width), content.minY(),
                     std::min(22 * fontSize, 0.6 * content.width), rowHeight});
        actionRects_ = {{exportButton_->hitRect(), RigAction::exportResults}};
    }
}

bool PerformanceRigScene::isChangeable() const
{
    return selection_.kind == PerformanceRenderSelectionKind::custom && !hasStarted_;
}

void PerformanceRigScene::refreshControls()
{
    const std::vector<Int> geometryChoices = ascendingGeometryDivisors(displayScale_);
    const std::size_t modeIndex = indexIn(runModes, runMode_);
    const std::size_t geometryIndex = indexIn(geometryChoices, customConfiguration_.geometryResolution.divisor);
    const std::size_t coreIndex = indexIn(coreBloomChoices, customConfiguration_.coreBloomResolution);
    const std::size_t wideIndex = indexIn(wideBloomChoices, customConfiguration_.wideBloomResolution);

    modeRow_.value->setText(uppercase(rawValue(runMode_)));
    estimateLabel_->setText("ESTIMATED DURATION: " + estimatedDurationText());
    selectionLabel_->setText(selection_.kind == PerformanceRenderSelectionKind::custom ? "ACTIVE: CUSTOM"
                                                                                       : "ACTIVE: RECOMMENDED");
    geometryRow_.value->setText(customConfiguration_.geometryResolution.displayName());
    coreBloomRow_.value->setText(displayName(customConfiguration_.coreBloomResolution));
    wideBloomRow_.value->setText(displayName(customConfiguration_.wideBloomResolution));

    const bool showsFocus = presentationInputOwner() == PresentationInputOwner::focus;
    const auto colour = [&](RowNodes& row, Focus rowFocus, bool changeable) {
        const Color color = !changeable ? dim : showsFocus && focus_ == rowFocus ? bright : normal;
        row.name->setFontColor(color);
        row.value->setFontColor(color);
    };
    colour(modeRow_, Focus::mode, !hasStarted_);
    colour(geometryRow_, Focus::geometry, isChangeable());
    colour(coreBloomRow_, Focus::coreBloom, isChangeable());
    colour(wideBloomRow_, Focus::wideBloom, isChangeable());

    const bool isSetup = phase_.kind == PhaseKind::setup && !hasStarted_;
    const auto state = [&](CRTButtonNode& button, RigAction action, bool enabled, bool focused) {
        button.setState({.isEnabled = enabled,
                         .isFocused = enabled && showsFocus && focused,
                         .isHovered = enabled && hoveredAction_ == action,
                         .isPressed = enabled && pressedAction_ == action});
    };
    state(*modeRow_.decrement, RigAction::decrementMode, modeIndex > 0 && !hasStarted_, false);
    state(*modeRow_.increment, RigAction::incrementMode, modeIndex < 2 && !hasStarted_, false);
    state(*recommendedButton_, RigAction::selectRecommended, isSetup, focus_ == Focus::recommended);
    state(*customButton_, RigAction::selectCustom, isSetup, focus_ == Focus::custom);
    state(*geometryRow_.decrement, RigAction::decrementGeometry, isChangeable() && geometryIndex > 0, false);
    state(*geometryRow_.increment, RigAction::incrementGeometry,
          isChangeable() && geometryIndex + 1 < geometryChoices.size(), false);
    state(*coreBloomRow_.decrement, RigAction::decrementCoreBloom, isChangeable() && coreIndex > 0, false);
    state(*coreBloomRow_.increment, RigAction::incrementCoreBloom, isChangeable() && coreIndex < 2, false);
    state(*wideBloomRow_.decrement, RigAction::decrementWideBloom, isChangeable() && wideIndex > 0, false);
    state(*wideBloomRow_.increment, RigAction::incrementWideBloom, isChangeable() && wideIndex < 3, false);
    state(*startButton_, RigAction::start, isSetup, focus_ == Focus::start);
    state(*exportButton_, RigAction::exportResults, phase_.kind == PhaseKind::result, focus_ == Focus::exportResults);
}

}  // namespace vxm
