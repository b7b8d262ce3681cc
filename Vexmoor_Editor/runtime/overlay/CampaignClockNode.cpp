#include "Vexmoor_Editor/runtime/overlay/CampaignClockNode.h"

#include "Platform/base/Fatal.h"
#include "Vexmoor_Editor/presentation/crt/CRTPalette.h"
#include "Vexmoor_Editor/resources/ChronoFont.h"

#include <fmt/format.h>

namespace vxm {
namespace {

constexpr std::string_view clockTemplate = "00:00:00";
constexpr char separator = ':';
constexpr double glyphGap = 1;

constexpr Size panelSize{58, 18};
constexpr Rect panelCenterRect{1.0 / 7, 1.0 / 5, 5.0 / 7, 2.0 / 3};
constexpr double bottomMargin = 4;
constexpr Size faceSize{11, 11};
constexpr Point facePosition{-20.5, 0.5};
constexpr Point textOrigin{-13, -3};

std::shared_ptr<SpriteNode> addTintedSprite(Node& parent, TexturePtr texture, Size size, std::string name)
{
    auto sprite = parent.add<SpriteNode>(std::move(texture), size);
    sprite->setName(std::move(name));
    sprite->setColor(CRTPalette::textGreen);
    sprite->setColorBlendFactor(1);
    return sprite;
}

}  // namespace

CampaignClockNode::CampaignClockNode(const PreparedGameplayAssets& assets)
    : SpriteNode(assets.clockTexture, panelSize), glyphTextures_(assets.chronoGlyphTextures)
{
    setName("campaign-clock-background");
    setCenterRect(panelCenterRect);
    setZPosition(101);

    const auto face = addTintedSprite(*this, assets.clockFaceTexture, faceSize, "campaign-clock-face");
    face->setPosition(facePosition);
    face->setZPosition(1);

    const NodePtr textNode = add();
    textNode->setName("campaign-clock");
    textNode->setPosition(textOrigin);
    textNode->setZPosition(1);

    double x = 0;
    for (const char character : clockTemplate) {
        const Size size = PixelSize{ChronoFont::cell(character)->pixelWidth, ChronoFont::imageHeight}.toSize();
        auto glyph = addTintedSprite(*textNode, glyphTextures_.at(character), size,
                                     fmt::format("campaign-clock-glyph-{}", glyphs_.size()));
        glyph->setAnchorPoint({0, 0});
        glyph->setPosition({x, 0});
        glyphs_.push_back(std::move(glyph));
        x += size.width + glyphGap;
    }
}

void CampaignClockNode::layout(const Rect& safeRect)
{
    setPosition({safeRect.midX(), safeRect.minY() + bottomMargin + panelSize.height / 2});
}

void CampaignClockNode::show(std::string_view text)
{
    if (text.size() != glyphs_.size())
        fatal(fmt::format("Gameplay HUD clock requires exactly eight characters; received '{}'", text));
    for (std::size_t index = 0; index < glyphs_.size(); ++index)
        glyphs_[index]->setTexture(clockGlyph(text, index));
}

const TexturePtr& CampaignClockNode::clockGlyph(std::string_view text, std::size_t index) const
{
    const char character = text[index];
    if (clockTemplate[index] == separator) {
        if (character != separator)
            fatal(fmt::format("Gameplay HUD clock requires '{}' at index {}; received '{}'", separator, index, text));
    } else if (character < '0' || character > '9') {
        fatal(fmt::format("Gameplay HUD clock requires a digit at index {}; received '{}'", index, text));
    }
    return glyphTextures_.at(character);
}

}  // namespace vxm
