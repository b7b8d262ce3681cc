#include "Vexmoor_Editor/frontend/menus/outcome/LevelSummaryScene.h"

#include "VXMMapCore/geometry/LevelTime.h"
#include "Vexmoor_Editor/frontend/campaign/CampaignCheckpoint.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

#include <fmt/format.h>

#include <algorithm>

namespace vxm {

namespace {

using namespace CRTPalette;
using enum HorizontalAlignment;

constexpr int columnCount = 60;
constexpr int lineCount = 22;
constexpr double middleColumn = columnCount / 2.0;
/// A value leaves this many columns to its title.
constexpr int titleColumnCount = 21;
constexpr int awardColumnCount = 30;
constexpr double largestFontSize = 15;
/// From a line's top, in lines.
constexpr double baselineDepth = 0.75;
constexpr int buttonBottomLine = 20;
constexpr Size buttonCells{14, 3};

void setLabel(LabelNode& label, std::string_view text, Color color)
{
    label.setText(text);
    label.setFontColor(color);
}

}  // namespace

struct LevelSummaryScene::BoxStyle {
    struct Row {
        std::string_view name;
        std::string_view start;
        std::string_view fill;
        std::string_view end;
    };

    Row rows[3];
};

LevelSummaryScene::LevelSummaryScene(const LevelSummary& summary, std::shared_ptr<InterfaceSoundPlaying> soundPlayer,
                                     Callback onFinished)
    : SingleActionScene("CONTINUE", "level-summary-continue-button", std::move(soundPlayer), std::move(onFinished)),
      conversion_(summary.fragmentCountBeforeConversion)
{
    actionButton().background().setName("level-summary-continue-background");
    actionButton().label().setName("level-summary-continue");

    addBox("header", {{{"top", "╔", "═", "╗"}, {"middle", "║", " ", "║"}, {"bottom", "╚", "═", "╝"}}}, 0, columnCount);
    addLabel("title", "K E S T R I X   L E V E L   S U M M A R Y", highlightGreen, {1, middleColumn, center});
    addLabel("completion", "MISSION COMPLETE", highlightGreen, {4, middleColumn, center});
    addMetrics(summary);
    addFragments();
    addAward();
    showConversion();
}

LabelPtr LevelSummaryScene::addLabel(std::string_view name, std::string text, Color color, Cell cell)
{
    const TerminalLabelStyle style{fmt::format("level-summary-{}", name), cell.alignment, VerticalAlignment::baseline,
                                   2};
    entries_.push_back({addTerminalLabel(contentRoot(), std::move(text), color, style), cell});
    return entries_.back().label;
}

std::vector<LabelPtr> LevelSummaryScene::addBox(std::string_view name, const BoxStyle& style, int line, int width)
{
    std::vector<LabelPtr> labels;
    for (const BoxStyle::Row& row : style.rows) {
        std::string text(row.start);
        for (int column = 2; column < width; ++column)
            text += row.fill;
        text += row.end;
        labels.push_back(
            addLabel(fmt::format("{}-{}", name, row.name), text, darkGreen, {line++, middleColumn - width / 2.0}));
    }
    return labels;
}

void LevelSummaryScene::addMetrics(const LevelSummary& summary)
{
    const std::string times = LevelTime::clockText(summary.elapsedTime) + "/" + LevelTime::clockText(summary.parTime);
    const std::string enemies = fmt::format("{}/{}", summary.enemiesKilled, summary.totalEnemies);
    addLabel("metrics-group", "├─ MISSION METRICS", highlightGreen, {5, 0});
    addLabel("time-title", "│  ├─ TIME", textGreen, {6, 0});
    addLabel("time-value", times, signalGreen, {6, columnCount, right});
    addLabel("enemies-title", "│  └─ ENEMIES KILLED", textGreen, {7, 0});
    addLabel("enemies-value", enemies, signalGreen, {7, columnCount, right});
    addLabel("root-continuation", "│", textGreen, {8, 0});
}

void LevelSummaryScene::addFragments()
{
    addLabel("fragments-group", "└─ UPGRADE FRAGMENTS", highlightGreen, {9, 0});
    addLabel("fragments-title", "├─ BALANCE", textGreen, {10, 3});
    fragmentsValueLabel_ = addLabel("fragments-value", "", softGreen, {10, columnCount, right});
    addLabel("conversion-title", "└─ REWARD", textGreen, {11, 3});
    conversionValueLabel_ = addLabel("conversion-value", "", softGreen, {11, columnCount, right});
}

void LevelSummaryScene::addAward()
{
    const BoxStyle box{{{"top", "┌", "─", "┐"}, {"middle", "│", " ", "│"}, {"bottom", "└", "─", "┘"}}};
    std::vector<LabelPtr> labels = addBox("award", box, 13, awardColumnCount);
    awardLabel_ =
        labels.emplace_back(addLabel("award", "+1 UPGRADE POINT", highlightGreen, {14, middleColumn, center}));
    for (const LabelPtr& label : labels)
        label->setHidden(conversion_.isComplete());
}

void LevelSummaryScene::layoutContent()
{
    const Rect area = layoutArea("Level summary");
    const double characterWidth = terminalCharacterWidth(awardLabel_->font());
    const double fontSize =
        std::min({largestFontSize, area.width / (columnCount * characterWidth), area.height / lineCount});
    const double cellWidth = characterWidth * fontSize;
    const Rect report = Rect::centered(area.center(), {columnCount * cellWidth, lineCount * fontSize});

    for (const auto& [label, cell] : entries_) {
        placeLabel(*label, fontSize,
                   {report.minX() + cell.column * cellWidth, report.maxY() - (cell.line + baselineDepth) * fontSize});
        if (cell.alignment == right)
            fitLabel(*label, fontSize, (columnCount - titleColumnCount) * cellWidth);
    }
    placeActionButton(fontSize, {report.midX(), report.maxY() - buttonBottomLine * fontSize},
                      {buttonCells.width * cellWidth, buttonCells.height * fontSize});
}

void LevelSummaryScene::animate(double seconds)
{
    if (conversion_.advance(seconds))
        showConversion();
}

void LevelSummaryScene::showConversion()
{
    const std::string balance = fmt::format("{}/{}", conversion_.fragmentCount(), fragmentsPerUpgradePoint);
    const Int points = conversion_.awardedPoints();
    switch (conversion_.phase()) {
    case FragmentConversion::Phase::countdown:
        setLabel(*fragmentsValueLabel_, balance, softGreen);
        setLabel(*conversionValueLabel_, "PROCESSING", softGreen);
        setLabel(*awardLabel_, "PROCESSING", softGreen);
        break;
    case FragmentConversion::Phase::award:
        setLabel(*fragmentsValueLabel_, balance, highlightGreen);
        setLabel(*conversionValueLabel_, "CREDITED", highlightGreen);
        setLabel(*awardLabel_, fmt::format("+{} UPGRADE {}", points, points == 1 ? "POINT" : "POINTS"), highlightGreen);
        break;
    case FragmentConversion::Phase::complete:
        setLabel(*fragmentsValueLabel_, balance, signalGreen);
        if (points > 0)
            setLabel(*conversionValueLabel_, "CONVERSION COMPLETE", highlightGreen);
        else
            setLabel(*conversionValueLabel_, "BALANCE RETAINED", dimGreen);
        break;
    }
    offerAction(conversion_.isComplete());
}

}  // namespace vxm
