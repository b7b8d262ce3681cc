#include "Platform/base/GeometryText.h"
#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"
#include "Platform/scene/FloorNode.h"
#include "Vexmoor_Editor/presentation/renderer/passes/CRTPass.h"
#include "Vexmoor_Editor/presentation/renderer/passes/FilmGrain.h"
#include "Vexmoor_Editor/presentation/renderer/passes/GameplayChain.h"
#include "tests/support/SceneStage.h"
#include "tests/support/SightScene.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace vxm {
namespace {

using test::SightScene;
using text::describe;

/// Three pixels to a point, and two pixels left over.
constexpr Size viewSize{602, 600};

struct GameplayPicture : testing::Test {
    test::SceneStage stage{viewSize};
    std::shared_ptr<SightScene> scene = std::make_shared<SightScene>();

    GameplayPicture() { stage.show(scene->presentation()); }

    NodePtr addSquare(const NodePtr& parent, Point center, Color color = Color::white())
    {
        const auto sprite = parent->add<SpriteNode>(color, Size{16, 16});
        sprite->setPosition(center);
        return sprite;
    }

    Pixel at(const Image& picture, Point world) const
    {
        const Point camera = scene->root->position();
        return picture.at(static_cast<int>(301 + (world.x + camera.x) * 3),
                          static_cast<int>(300 - (world.y + camera.y) * 3));
    }
};

TEST_F(GameplayPicture, AnEnemyOutsideThePolygonLeavesNoTraceAtAnyQuality)
{
    using enum BloomResolution;
    scene->camera = {-7, 3};
    const NodePtr enemies = scene->cropped->add();
    for (const Point touching : {Point{58, 0}, {-58, 20}, {10, 58}, {-30, -58}})
        addSquare(enemies, touching);
    addSquare(scene->cropped, {20, 30}, {1, 0, 0});

    for (const RenderQualityConfiguration quality : {RenderQualityConfiguration{{1}, off, off},
                                                     {{1}, half, quarter},
                                                     {{1}, geometry, geometry},
                                                     {{3}, half, half}}) {
        stage.renderer().setPendingRenderQualityConfiguration(quality);
        for (const double glitch : {0, 1}) {
            scene->process.glitchIntensity = glitch;
            enemies->setHidden(false);
            const Image picture = stage.capture();
            enemies->setHidden(true);
            EXPECT_TRUE(picture == stage.capture()) << quality.encode() << " glitch " << glitch;
            EXPECT_GT(at(picture, {20, 30}).red, 200);
            EXPECT_GT(at(picture, {0, 0}).green, 2 * at(picture, {80, 0}).green);
            EXPECT_GT(at(picture, {80, 0}).green, 10) << "hidden terrain is dark, not gone";
            EXPECT_EQ(picture.at(0, 300), (Pixel{0, 0, 0, 255}));
        }
    }
}

// The composite and the glow read the content only in the blocks of it that something was painted in. Sprites of a
// point, three pixels, stepped 17 pixels apart so that they lie at every place across a block, show and glow wherever
// they lie.
TEST_F(GameplayPicture, ContentShowsAndGlowsWhereverItLiesAcrossTheBlocksThatAreRead)
{
    using enum BloomResolution;
    stage.renderer().setPendingRenderQualityConfiguration({{1}, half, off});
    std::vector<Point> places;
    for (int step = 0; step < 17; ++step)
        places.push_back(Point{-45 + step * 17.0 / 3, -46 + step * 17.0 / 3 + (step % 2) / 3.0});
    const NodePtr sprites = scene->cropped->add();
    for (const Point place : places)
        sprites->add<SpriteNode>(Color{1, 0, 0}, Size{1, 1})->setPosition(place);
    const Image picture = stage.capture();
    sprites->setHidden(true);
    const Image without = stage.capture();
    for (const Point place : places) {
        const Pixel shown = at(picture, place);
        EXPECT_GT(shown.red, 2 * shown.green) << describe(place);
        const Point beside = place + Vector{1, 0};
        EXPECT_GE(at(picture, beside).red, at(without, beside).red + 2) << "the glow beside " << describe(place);
    }
}

TEST_F(GameplayPicture, MotifsShineThroughTheDarkAndLeaveTheSceneAsItWas)
{
    addSquare(scene->motifs, {-75, 0}, {0, 0, 1});
    addSquare(scene->cropped, {75, 0}, {0, 0, 1});
    const Image picture = stage.capture();
    EXPECT_GT(at(picture, {-75, 0}).blue, 150);
    EXPECT_LT(at(picture, {75, 0}).blue, 50);
    EXPECT_TRUE(scene->motifs->isHidden());
    EXPECT_FALSE(scene->cropped->isHidden());
}

TEST_F(GameplayPicture, MasksFollowTheCameraAndARevealOpensFromItsSource)
{
    const Point onOpenedCell{-56, 0};
    const Point near{-80, 0};
    const Point far{70, 70};
    addSquare(scene->cropped, onOpenedCell);
    addSquare(scene->cropped, near);
    addSquare(scene->cropped, far);
    const auto shown = [&] {
        const Image picture = stage.capture();
        return std::pair(at(picture, near).red > 128, at(picture, far).red > 128);
    };
    EXPECT_EQ(shown(), std::pair(false, false));
    scene->camera = {20, 0};
    EXPECT_EQ(shown(), std::pair(false, false));

    scene->sight = {2,
                    SightScene::square(90),
                    {},
                    8,
                    {{1, SightScene::square(50), {}, SightScene::square(90), {}, {{-50, 0}}, 0, 8, 0.5F}}};
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_GT(at(stage.capture(), onOpenedCell).red, 128);
    scene->sight.reveal->progress = 0.3;
    EXPECT_EQ(shown(), std::pair(true, false));
    scene->sight.reveal->progress = 1;
    EXPECT_EQ(shown(), std::pair(true, true));
}

TEST(Picture, OverlaysEscapeTheEffectAndTheBoundedGlitchStaysInItsRegion)
{
    struct Stripes : Scene, BoundedGameplayGlitchProviding {
        std::optional<BoundedGameplayGlitch> glitch;
        std::optional<BoundedGameplayGlitch> boundedGameplayGlitch() const override { return glitch; }
    };
    const auto content = std::make_shared<Stripes>();
    content->setSize({100, 100});
    for (double x = 0; x < 100; x += 4)
        content->add<SpriteNode>(Color::white(), Size{2, 100})->setPosition({x, 50});
    const auto overlay = std::make_shared<Scene>(Size{100, 100});
    const auto supplemental = std::make_shared<Scene>(Size{100, 100});
    supplemental->add<SpriteNode>(Color{1, 0, 0}, Size{10, 10});
    test::SceneStage stage({200, 200});

    stage.show({content, nullptr, overlay, supplemental, ScenePresentationEffect::crt({0.05F, 0.14F, 1.2F}), {}});
    EXPECT_EQ(stage.capture().at(0, 199), (Pixel{255, 0, 0, 255}));
    overlay->setHidden(true);
    EXPECT_NE(stage.capture().at(0, 199), (Pixel{255, 0, 0, 255}));

    // The tube's glow would carry a glitch that came before it out of the region.
    for (const auto& effect : {ScenePresentationEffect::none(), ScenePresentationEffect::crt({0.05F, 0.14F, 1.2F})}) {
        content->glitch.reset();
        stage.show({content, effect, ScenePresentationRasterization::reference});
        const Image clean = stage.capture();
        content->glitch.emplace(Rect{20.2, 60, 40, 30}, 0, 1);
        Image glitched = stage.capture();
        EXPECT_FALSE(glitched == clean);
        glitched.paste(clean.cropped(41, 20, 79, 60), 41, 20);
        EXPECT_TRUE(glitched == clean);
    }
}

TEST(Picture, TheTubeEnlargesIntoBlocksAndReadsALargerPictureWhereEachPixelLies)
{
    const gl::OffscreenContext context;
    CRTPass tube;
    gl::RenderTarget screen;
    // A checkerboard of black and white texels, seen with no glow, scanlines or vignette.
    const auto tones = [&](int sourceSide, int screenSide) {
        std::vector<std::uint8_t> texels;
        for (int y = 0; y < sourceSide; ++y) {
            for (int x = 0; x < sourceSide; ++x) {
                const std::uint8_t level = (x + y) % 2 == 0 ? 255 : 0;
                texels.insert(texels.end(), {level, level, level, 255});
            }
        }
        const gl::Texture source({sourceSide, sourceSide}, gl::Format::rgba8, texels.data());
        const gl::Surface surface = screen.ensure({screenSide, screenSide});
        tube.draw(source, {}, surface);
        std::set<int> reds;
        const std::vector<std::uint8_t> pixels = surface.readPixels();
        for (std::size_t index = 0; index < pixels.size(); index += 4)
            reds.insert(pixels[index]);
        return reds;
    };

    const std::set<int> whole = tones(16, 16);  // a pixel to a texel: each pixel reads its own
    ASSERT_EQ(whole.size(), 2);
    EXPECT_EQ(tones(4, 16), whole);  // four pixels to a texel: hard-edged blocks
    // Two texels to a pixel: each pixel lies where four texels meet, and shows their mean.
    const std::set<int> halved = tones(16, 8);
    ASSERT_EQ(halved.size(), 1);
    EXPECT_GT(*halved.begin(), *whole.begin());
    EXPECT_LT(*halved.begin(), *whole.rbegin());
}

/// The gameplay chain alone, drawing into a picture of the drawable's size.
struct GameplayChainPicture {
    gl::OffscreenContext context;
    ScenePainter painter;
    GameplayChain chain{painter};
    gl::RenderTarget screen;

    Image draw(SightScene& scene, Size drawableSize, const RenderQualityConfiguration& quality)
    {
        return draw(scene, drawableSize, quality, chain);
    }

    /// With a chain of the caller's, which keeps what it has worked out apart from `chain`.
    Image draw(SightScene& scene, Size drawableSize, const RenderQualityConfiguration& quality, GameplayChain& with)
    {
        const PresentationMetrics metrics(drawableSize, drawableSize);
        scene.updatePresentationMetrics(metrics);
        scene.setRasterScale(gameplayRasterGeometry(GameplayPixelGrid(drawableSize), quality).rasterScale);
        const ScenePresentation presentation = scene.presentation();
        Image picture(static_cast<int>(drawableSize.width), static_cast<int>(drawableSize.height));
        const gl::Surface surface = screen.ensure({picture.width(), picture.height()});
        with.draw({.presentation = presentation, .metrics = metrics, .quality = quality}, surface);
        std::ranges::copy(surface.readPixels(), picture.data());
        return picture;
    }
};

TEST(GameplayChainPicture, TerrainPaintedAPixelToAPointShowsWhatItWouldAtFullResolution)
{
    using enum BloomResolution;
    // Every texel of its own colour, so that a texel sampled a pixel off shows.
    Image texels(32, 32);
    for (int y = 0; y < texels.height(); ++y) {
        for (int x = 0; x < texels.width(); ++x)
            texels.at(x, y) = {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8),
                               static_cast<std::uint8_t>((x * 7 + y * 13) % 256), 255};
    }
    const TexturePtr texture = Texture::make(std::move(texels));
    const auto scene = std::make_shared<SightScene>();
    scene->terrainRoot->add<FloorNode>(texture, Rect{-400, -400, 800, 800});
    const auto tile = scene->terrainRoot->add<SpriteNode>(texture->subTexture({0.25, 0.5, 0.5, 0.5}), Size{16, 16});
    tile->setPosition({24, -8});
    tile->setAlpha(0.75);
    // Stretched along rows of one colour each, as a border's edge is.
    Image bands(4, 8);
    for (int y = 0; y < bands.height(); ++y) {
        for (int x = 0; x < bands.width(); ++x)
            bands.at(x, y) = {static_cast<std::uint8_t>(40 * y), 90, 200, 255};
    }
    scene->terrainRoot->add<SpriteNode>(Texture::make(std::move(bands)), Size{100, 8})->setPosition({0, 60});
    scene->cropped->add<SpriteNode>(Color{1, 1, 1, 0.5}, Size{20, 20})->setPosition({-10, 10});
    // Below the sprite that the floor hides: beneath a plain backdrop the painter would leave it out.
    scene->terrainRoot->children().front()->setZPosition(-2);
    GameplayChainPicture stage;

    const auto compare = [&](Size drawableSize, const RenderQualityConfiguration& quality) {
        const std::string which = fmt::format("{}x{} {} camera {},{}", drawableSize.width, drawableSize.height,
                                              quality.encode(), scene->camera.x, scene->camera.y);
        const Image coarse = stage.draw(*scene, drawableSize, quality);
        EXPECT_EQ(stage.chain.terrainScale(), 1) << which;
        // Beneath the floor it shows nothing, but it cannot be painted a pixel to a point.
        const auto beneath = scene->terrainRoot->add<SpriteNode>(Color{1, 0, 0}, Size{4, 4});
        beneath->setPosition({0.3, 0.3});
        beneath->setZPosition(-1);
        const Image fine = stage.draw(*scene, drawableSize, quality);
        EXPECT_GT(stage.chain.terrainScale(), 1) << which;
        beneath->removeFromParent();
        EXPECT_TRUE(coarse == fine) << which;
    };
    for (const Size drawableSize : {Size{1920, 1080}, Size{1283, 727}, Size{871, 865}}) {
        const int scale = GameplayPixelGrid(drawableSize).scale;
        std::vector<RenderQualityConfiguration> qualities{{{1}, half, off}, {{1}, geometry, half}};
        if (scale % 2 == 0)
            qualities.push_back({{2}, half, quarter});
        for (const RenderQualityConfiguration& quality : qualities) {
            for (const Point camera : {Point{0, 0}, {0.2, -0.6}, {7.4, 3.8}, {-11.8, 0.4}}) {
                scene->camera = camera;
                compare(drawableSize, quality);
            }
        }
    }
    scene->process.glitchIntensity = 1;
    compare({1920, 1080}, {});
    scene->process.glitchIntensity = 0;
    scene->sight = {2,
                    SightScene::square(90),
                    {},
                    8,
                    {{1, SightScene::square(50), {}, SightScene::square(90), {}, {{-50, 0}}, 0.4, 8, 0.5F}}};
    compare({1920, 1080}, {});
}

// The graded picture is composited only as far as the glitch can reach at the frame's intensity; what lies beyond is
// left from earlier frames and must never show.
TEST(GameplayChainPicture, TheGlitchShowsNothingThatAnEarlierFrameLeftInTheGradedPicture)
{
    // A texel of its own colour at every point, so that a pixel read from an older picture shows.
    Image texels(64, 64);
    std::uint32_t state = 5;
    for (Pixel& texel : texels.pixels()) {
        state = state * 1664525U + 1013904223U;
        texel = {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                 static_cast<std::uint8_t>(state >> 8), 255};
    }
    const auto scene = std::make_shared<SightScene>();
    scene->terrainRoot->add<FloorNode>(Texture::make(std::move(texels)), Rect{-600, -600, 1200, 1200});
    scene->sight.polygon = SightScene::square(400);
    GameplayChainPicture stage;

    // Enlarged or not, letterboxed or not.
    for (const auto& [drawableSize, divisor] :
         {std::pair{Size{1920, 1080}, 1}, {Size{1920, 1080}, 5}, {Size{1366, 768}, 2}, {Size{602, 600}, 1}}) {
        const RenderQualityConfiguration quality{{divisor}};
        for (const double intensity : {0.0, 0.04, 0.3, 0.77}) {
            const auto draw = [&](Point camera, double glitchIntensity) {
                scene->camera = camera;
                scene->process = {.time = 2, .glitchIntensity = glitchIntensity};
                return stage.draw(*scene, drawableSize, quality);
            };
            // The same frame at full intensity composites all that this one can read.
            draw({3, 1}, 1);
            const Image expected = draw({3, 1}, intensity);
            draw({-31, 17}, 1);
            EXPECT_TRUE(draw({3, 1}, intensity) == expected) << drawableSize.width << "x" << drawableSize.height
                                                             << " divisor " << divisor << " intensity " << intensity;
        }
    }
}

// The scanlines and the vignette follow the drawable: a chain that drew another size, or other bars, shows a frame as
// a new chain does.
TEST(GameplayChainPicture, TheTubeFollowsTheDrawablesSizeAndBars)
{
    const auto scene = std::make_shared<SightScene>();
    Image texels(8, 8);
    std::ranges::fill(texels.pixels(), Pixel{200, 180, 160, 255});
    scene->terrainRoot->add<FloorNode>(Texture::make(std::move(texels)), Rect{-600, -600, 1200, 1200});
    scene->sight.polygon = SightScene::square(400);
    GameplayChainPicture stage;
    const RenderQualityConfiguration quality{{1}};
    for (const Size drawableSize : {Size{1366, 768}, Size{602, 600}, Size{1920, 1080}, Size{1366, 768}}) {
        GameplayChain fresh(stage.painter);
        const Image expected = stage.draw(*scene, drawableSize, quality, fresh);
        EXPECT_TRUE(stage.draw(*scene, drawableSize, quality) == expected)
            << drawableSize.width << "x" << drawableSize.height;
    }
}

// The renderer lets go of the chain's targets at every change of presentation. The frame after makes again what a hit
// draws into, so that a level's first hit does not: at 1920x1080 that hit's frame took half again as long as the next.
TEST(GameplayChainPicture, AChainThatLetGoOfItsTargetsMakesWhatAHitDrawsIntoBeforeTheHit)
{
    const auto scene = std::make_shared<SightScene>();
    scene->terrainRoot->add<FloorNode>(Texture::make(Image(8, 8, {200, 180, 160, 255})), Rect{-600, -600, 1200, 1200});
    scene->sight.polygon = SightScene::square(400);
    GameplayChainPicture stage;
    const Size drawableSize{1920, 1080};
    const RenderQualityConfiguration quality{{1}};
    for (int presentation = 0; presentation < 2; ++presentation) {
        stage.chain.releaseTargets();
        EXPECT_FALSE(stage.chain.holdsHitTargets());
        const Image drawn = stage.draw(*scene, drawableSize, quality);
        EXPECT_TRUE(stage.chain.holdsHitTargets()) << "presentation " << presentation;
        GameplayChain fresh(stage.painter);
        EXPECT_TRUE(stage.draw(*scene, drawableSize, quality, fresh) == drawn) << "presentation " << presentation;
    }
}

// The soft mask is blurred beside the glows in one sheet and kept there while the sight and the camera stay. The
// glows drawn again around it, and a sheet laid out anew for other glows, must leave the frame as a new chain draws it.
TEST(GameplayChainPicture, TheSoftMaskKeptBesideTheGlowsHoldsWhileTheGlowsChange)
{
    using enum BloomResolution;
    const auto scene = std::make_shared<SightScene>();
    const auto bright = scene->cropped->add<SpriteNode>(Color::white(), Size{12, 12});
    scene->sight.polygon = SightScene::square(60);
    GameplayChainPicture stage;
    const Size drawableSize{1920, 1080};
    struct Frame {
        RenderQualityConfiguration quality;
        Point brightAt;
    };
    for (const auto& [quality, brightAt] : {Frame{{{1}, half, off}, {-50, 10}}, Frame{{{1}, half, off}, {40, -30}},
                                            Frame{{{1}, off, off}, {40, -30}}, Frame{{{1}, geometry, off}, {40, -30}},
                                            Frame{{{1}, half, quarter}, {58, 0}}, Frame{{{1}, half, off}, {0, 0}}}) {
        bright->setPosition(brightAt);
        GameplayChain fresh(stage.painter);
        const Image expected = stage.draw(*scene, drawableSize, quality, fresh);
        EXPECT_TRUE(stage.draw(*scene, drawableSize, quality) == expected)
            << quality.encode() << " bright at " << brightAt.x << "," << brightAt.y;
    }
}

TEST(FilmGrain, IsRepeatableAndBalanced)
{
    EXPECT_THAT(std::vector(filmGrainSlice(0).begin(), filmGrainSlice(0).begin() + 4),
                testing::ElementsAre(150, 149, 150, 143));
    const auto last = filmGrainSlice(filmGrainSliceCount - 1);
    EXPECT_EQ(std::accumulate(last.begin(), last.end(), 0.0) / last.size(), 127.5);
}

}  // namespace
}  // namespace vxm
