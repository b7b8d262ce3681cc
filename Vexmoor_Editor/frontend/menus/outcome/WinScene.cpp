#include "Vexmoor_Editor/frontend/menus/outcome/WinScene.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

#include <algorithm>

namespace vxm {

namespace {

constexpr double columns = 28;
constexpr double largestFontSize = 14;

}  // namespace

WinScene::WinScene(std::string returnTitle, std::shared_ptr<InterfaceSoundPlaying> soundPlayer, Callback onRestart)
    : SingleActionScene(std::move(returnTitle), "win-campaigns", std::move(soundPlayer), std::move(onRestart)),
      title_(addTerminalLabel(contentRoot(), "CAMPAIGN COMPLETE", CRTPalette::highlightGreen)),
      detail_(addTerminalLabel(contentRoot(), "ALL MISSIONS COMPLETED", CRTPalette::signalGreen))
{
}

void WinScene::layoutContent()
{
    require(isPresented(), "Win screen requires presentation metrics");
    const Rect area = layoutArea("Win screen");
    const double fontSize = std::min(area.width / (columns * terminalCharacterWidth(detail_->font())), largestFontSize);
    placeLabel(*title_, 1.3 * fontSize, {area.midX(), area.midY() + 0.18 * area.height});
    placeLabel(*detail_, fontSize, area.center());
    placeActionButton(fontSize, {area.midX(), area.minY()}, {0.5 * area.width, 3 * fontSize});
}

}  // namespace vxm
