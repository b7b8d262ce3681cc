#include "Platform/scene/EffectNode.h"
#include "Platform/scene/SpriteNode.h"
#include "Vexmoor_Editor/presentation/contract/CRTSubtreeEffect.h"
#include "Vexmoor_Editor/resources/PreparedGameShaders.h"
#include "tests/support/SceneStage.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

/// A sprite of 16 by 16 different colours, none with blue, from an atlas whose other half is all blue.
TexturePtr makeSprite()
{
    Image atlas(32, 16, {0, 0, 255, 255});
    for (std::uint8_t y = 0; y < 16; ++y) {
        for (std::uint8_t x = 0; x < 16; ++x)
            atlas.at(16 + x, y) = {static_cast<std::uint8_t>(15 + x * 16), static_cast<std::uint8_t>(y * 16), 0, 255};
    }
    return Texture::make(std::move(atlas))->subTexture({0.5, 0, 0.5, 1});
}

struct NodeShaders : testing::Test {
    static constexpr ShaderValue textureRect{0.5, 0, 0.5, 1};

    PreparedGameShaders shaders;
    test::SceneStage stage{{64, 64}};
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(Size{64, 64});
    std::shared_ptr<EffectNode> effect = scene->add<EffectNode>();
    std::shared_ptr<SpriteNode> sprite = effect->add<SpriteNode>(makeSprite());

    NodeShaders()
    {
        sprite->setPosition({32, 16});
        stage.show({scene, ScenePresentationEffect::none()});
    }

    long litPixels()
    {
        const Image picture = stage.capture();
        return std::ranges::count_if(picture.pixels(), [](Pixel pixel) { return pixel != Pixel{0, 0, 0, 255}; });
    }
};

TEST_F(NodeShaders, ThePreviewResetBeginsAsTheIdentity)
{
    const Image plain = stage.capture();
    effect->setShader(shaders.upgradePreviewReset);
    effect->setAttribute("a_source_texel_size", 1.0 / 16, 1.0 / 16);
    effect->setAttribute("a_fixed_seed", 731);
    effect->setAttribute("a_reset_frame", 30);
    EXPECT_TRUE(stage.capture() == plain);
    effect->setAttribute("a_reset_progress", 0.5);
    EXPECT_FALSE(stage.capture() == plain);
}

TEST_F(NodeShaders, TheEnemyBeamEndsAsThePlainSprite)
{
    sprite->setZRotation(-pi / 2);
    const Image plain = stage.capture();

    sprite->setZRotation(0);
    sprite->setSize({16, 56});
    sprite->setPosition({32, 36});
    sprite->setShader(shaders.enemyBeam);
    sprite->setAttribute("a_beam_canvas", 24, 8, 16, 56);
    sprite->setAttribute("a_beam_destination", 32, 16);
    sprite->setAttribute("a_beam_source", 63.5, 8);
    sprite->setAttribute("a_beam_rotation", 0, -1);
    sprite->setAttribute("a_beam_texture_rect", textureRect);
    sprite->setAttribute("a_beam_sprite", 16, 16, 16, 16);
    sprite->setAttribute("a_beam_seed", 0xFFFFFF);
    EXPECT_EQ(litPixels(), 0);
    sprite->setAttribute("a_beam_progress", 0.5);
    EXPECT_GT(litPixels(), 256);
    sprite->setAttribute("a_beam_progress", 0.94);
    EXPECT_TRUE(stage.capture() == plain);
}

TEST_F(NodeShaders, APanelDissolvesFrameByFrame)
{
    sprite->setShader(shaders.breachPanelDissolve);
    sprite->setAttribute("a_breach_texture_rect", textureRect);
    sprite->setAttribute("a_breach_direction", 0, -1);
    long before = 257;
    for (int frame = 0; frame < 8; ++frame) {
        sprite->setAttribute("a_breach_frame", frame);
        const long remaining = litPixels();
        EXPECT_LE(remaining, before);
        EXPECT_TRUE(frame > 0 || remaining > 200);
        before = remaining;
    }
    EXPECT_LT(before, 32);
}

TEST_F(NodeShaders, LasersAndHitsNeverShowTheAtlasNeighbour)
{
    const auto expectNoBlue = [&] {
        const Image picture = stage.capture();
        EXPECT_EQ(std::ranges::count_if(picture.pixels(), [](Pixel pixel) { return pixel.blue > pixel.red + 8; }), 0);
        EXPECT_GT(litPixels(), 0);
    };
    sprite->setShader(shaders.laser);
    sprite->setAttribute("a_laser_texture_rect", textureRect);
    sprite->setAttribute("a_laser_segment", 0, 1, 1, 3);
    for (const ShaderValue phase : {ShaderValue{0, 0, 2}, {1, 0}, {3, 2}}) {
        sprite->setAttribute("a_laser_presentation", phase);
        expectNoBlue();
    }
    sprite->setShader(shaders.hitGlitch);
    sprite->setAttribute("a_texture_rect", 0.5 + 1.0 / 64, 1.0 / 32, 15.0 / 32, 15.0 / 16);
    for (int frame = 0; frame < 6; ++frame) {
        sprite->setAttribute("a_glitch_frame", frame);
        expectNoBlue();
    }
}

TEST_F(NodeShaders, ACRTPanelOpensFromALine)
{
    CRTSubtreeEffect::setEffect({0.05F, 0.14F, 1.2F}, shaders.crtSubtree, *effect);
    CRTSubtreeEffect::setLayoutSize({16, 16}, *effect);
    EXPECT_EQ(litPixels(), 256);
    CRTSubtreeEffect::setTransition({1, 0, 6, 1999}, *effect);
    EXPECT_LT(litPixels(), 64);
}

}  // namespace
}  // namespace vxm
