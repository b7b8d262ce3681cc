#include "Vexmoor_Editor/frontend/menus/outcome/BriefingScene.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"

#include <fmt/format.h>

#include <algorithm>

namespace vxm {

namespace {

constexpr double textFontSize = 21;
constexpr double buttonFontSize = 14;
constexpr Size buttonSize{220, 36};
constexpr double gapAboveButton = 24;

}  // namespace

BriefingScene::BriefingScene(Int survivorCount, const std::optional<std::string>& briefingText,
                             std::shared_ptr<InterfaceSoundPlaying> soundPlayer, Callback onFinished)
    : SingleActionScene("SHOW ALL", "briefing-action", std::move(soundPlayer), std::move(onFinished))
{
    require(survivorCount >= 1, "Briefing survivor count must be 1 or greater");
    std::string text = fmt::format("SURVIVORS: {}", survivorCount);
    if (briefingText)
        text += "\n\n" + *briefingText;
    typewriter_ = contentRoot().add<TypewriterNode>(text, terminalFont(), textFontSize, CRTPalette::textGreen);
    typewriter_->children().front()->setName("survivorStatus");
}

void BriefingScene::layoutContent()
{
    const Rect area = layoutArea("Briefing");
    const Rect button = placeActionButton(buttonFontSize, {area.midX(), area.minY()},
                                          {std::min(area.width, buttonSize.width), buttonSize.height});
    const Rect textArea = Rect::fromEdges(area.minX(), button.maxY() + gapAboveButton, area.maxX(), area.maxY());
    require(!textArea.isEmpty(), "Briefing has no space above its action");
    typewriter_->layout(textArea);
}

void BriefingScene::animate(double seconds)
{
    typewriter_->advance(seconds);
    updateButtonTitle();
}

void BriefingScene::performAction()
{
    if (typewriter_->isComplete()) {
        SingleActionScene::performAction();
        return;
    }
    typewriter_->revealAll();
    updateButtonTitle();
}

void BriefingScene::updateButtonTitle()
{
    if (typewriter_->isComplete())
        actionButton().setTitle("BEGIN MISSION");
}

}  // namespace vxm
