#include "Vexmoor_Editor/frontend/menus/outcome/GameOverScene.h"

#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

#include <algorithm>

namespace vxm {

namespace {

constexpr double measuringFontSize = 100;
constexpr double subtitleColumns = 50;
constexpr double largestSubtitleFontSize = 18;

/// The size at which the label just fills `room`. A font's glyphs may be blank, and then measure nothing.
double fillingFontSize(LabelNode& label, Size room)
{
    label.setFontSize(measuringFontSize);
    const Rect measured = label.frame();
    return measuringFontSize *
           std::min(room.width / std::max(measured.width, 1.0), room.height / std::max(measured.height, 1.0));
}

}  // namespace

GameOverScene::GameOverScene(std::shared_ptr<InterfaceSoundPlaying> soundPlayer, Callback onContinue)
    : SingleActionScene("RETRY MISSION", "game-over-retry", std::move(soundPlayer), std::move(onContinue)),
      title_(addTerminalLabel(contentRoot(), "GAME OVER", CRTPalette::textGreen)),
      subtitle_(addTerminalLabel(contentRoot(), "YOUR NEXT ATTEMPT STARTS AT THIS MISSION", CRTPalette::textGreen))
{
}

CRTPostProcessConfiguration GameOverScene::crtPostProcessConfiguration() const
{
    return {.glowIntensity = 0.12F, .scanlineDepth = 0.32F, .vignetteIntensity = 1.8F};
}

void GameOverScene::layoutContent()
{
    const Rect area = layoutArea("Game-over");
    const double titleSize = fillingFontSize(*title_, {0.9 * area.width, 0.36 * area.height});
    placeLabel(*title_, titleSize, {area.midX(), area.midY() + 0.08 * area.height});

    const double characterWidth = terminalCharacterWidth(subtitle_->font());
    const double fontSize =
        std::min({0.04 * area.height, area.width / (subtitleColumns * characterWidth), largestSubtitleFontSize});
    placeLabel(*subtitle_, fontSize, {area.midX(), area.midY() - 0.18 * area.height});
    placeActionButton(fontSize, {area.midX(), area.minY()}, {0.44 * area.width, 0.12 * area.height});
}

}  // namespace vxm
