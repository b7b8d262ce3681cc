#pragma once

#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/resources/PreparedGameplayAssets.h"

#include <bitset>
#include <span>
#include <vector>

namespace vxm {

/// The radar's faint ring, with pips that point at enemies and objectives. Its owner keeps it on the tank.
class HintRingNode : public Node {
public:
    static constexpr int sectorCount = PreparedGameplayAssets::hintDirectionCount;
    /// Of the ring and of each pip, whose texture has it drawn at its place on the ring.
    static constexpr Size spriteSize{32, 32};
    static constexpr double ringAlpha = 0.1;
    static constexpr double pipAlpha = 0.8;
    static constexpr double fadeDuration = 0.15;

    /// One bit for each direction, clockwise from straight up.
    using Sectors = std::bitset<sectorCount>;

    /// The direction must be finite and not zero.
    static std::size_t sector(Vector direction);
    /// A target at the very centre has no direction and is left out.
    static Sectors hintSectors(std::span<const Point> targets, Point center);

    /// Makes no sprites until there is something to point at.
    explicit HintRingNode(const PreparedGameplayAssets& assets);

    /// Fades the pips that changed; the ring shows while any pip does.
    void updateHintPips(Sectors objectiveSectors, Sectors enemySectors);
    /// At once, without a fade.
    void hideHintRing();

private:
    /// The pips of one kind of target.
    struct Pips {
        std::vector<TexturePtr> textures;
        std::vector<std::shared_ptr<SpriteNode>> nodes{};
        Sectors lit{};

        void light(Sectors sectors);
    };

    void installHintRing();
    void installPips(Pips& pips, std::string_view name);
    std::shared_ptr<SpriteNode> addSprite(const TexturePtr& texture, std::string name);
    bool isShowing() const { return objectivePips_.lit.any() || enemyPips_.lit.any(); }

    TexturePtr ringTexture_;
    std::shared_ptr<SpriteNode> ring_;
    Pips objectivePips_;
    Pips enemyPips_;
};

}  // namespace vxm
