#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/resources/PreparedGameplayAssets.h"

namespace vxm {

/// The HUD's panel with a clock face and the campaign's time of day, in bitmap glyphs.
class CampaignClockNode : public SpriteNode {
public:
    explicit CampaignClockNode(const PreparedGameplayAssets& assets);

    /// Goes to the bottom centre.
    void layout(const Rect& safeRect);
    /// The text has the form "00:00:00".
    void show(std::string_view text);

private:
    const TexturePtr& clockGlyph(std::string_view text, std::size_t index) const;

    std::map<char, TexturePtr> glyphTextures_;
    std::vector<std::shared_ptr<SpriteNode>> glyphs_;
};

}  // namespace vxm
