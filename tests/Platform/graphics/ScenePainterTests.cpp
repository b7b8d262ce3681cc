#include "Platform/graphics/Device.h"
#include "Platform/graphics/DirtyClear.h"
#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"
#include "Platform/graphics/ScenePainter.h"
#include "Platform/graphics/painter/DrawList.h"
#include "Platform/media/Image.h"
#include "Platform/scene/CropNode.h"
#include "Platform/scene/EffectNode.h"
#include "Platform/scene/EmitterNode.h"
#include "Platform/scene/FloorNode.h"
#include "Platform/scene/LabelNode.h"
#include "Platform/scene/Scene.h"
#include "Platform/scene/ShapeNode.h"
#include "Platform/scene/SpriteNode.h"
#include "Platform/scene/TileLayer.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using Rows = std::vector<std::string>;

constexpr Color red = Color::hex(0xFF0000);
constexpr Color green = Color::hex(0x00FF00);
constexpr Color blue = Color::hex(0x0000FF);

/// Pictures are written as rows of these letters, from the top down.
const std::map<char, Pixel> letters{{'.', {}},
                                    {'R', {255, 0, 0, 255}},
                                    {'G', {0, 255, 0, 255}},
                                    {'B', {0, 0, 255, 255}},
                                    {'Y', {255, 255, 0, 255}},
                                    {'W', {255, 255, 255, 255}}};

TexturePtr textureOf(const Rows& rows)
{
    Image image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = letters.at(rows[y][x]);
    }
    return Texture::make(std::move(image));
}

Rows rowsOf(const Image& image)
{
    Rows rows(image.height(), std::string(image.width(), '?'));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            for (const auto& [letter, pixel] : letters)
                rows[y][x] = image.at(x, y) == pixel ? letter : rows[y][x];
        }
    }
    return rows;
}

template <class Fill>
std::shared_ptr<SpriteNode> addSprite(Node& parent, const Fill& fill, Rect rect, double z = 0)
{
    const auto sprite = parent.add<SpriteNode>(fill, rect.size());
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(rect.origin());
    sprite->setZPosition(z);
    return sprite;
}

class ScenePainting : public testing::Test {
protected:
    /// At `scale` pixels to the point.
    Image paint(Size size, int scale = 1, const PaintOptions& options = {})
    {
        scene.setSize(size);
        Image image(static_cast<int>(size.width) * scale, static_cast<int>(size.height) * scale);
        const gl::Surface surface = target.ensure({image.width(), image.height()});
        surface.clear();
        statistics = painter.paint(scene, surface, options);
        std::ranges::copy(surface.readPixels(), image.data());
        EXPECT_EQ(gl::takeError(), 0U);
        return image;
    }

    gl::OffscreenContext context;
    gl::RenderTarget target;
    ScenePainter painter;
    Scene scene;
    PaintStatistics statistics;
};

TEST_F(ScenePainting, SortsBySummedZAcrossTheTreeAndThenByTreeOrder)
{
    const auto raised = scene.add();
    raised->setZPosition(5);
    addSprite(*raised, red, {0, 0, 1, 1}, -3);
    addSprite(*raised, blue, {0, 0, 4, 1}, -4);
    addSprite(scene, green, {0, 0, 3, 1}, 1);
    addSprite(scene, red, {2, 0, 3, 1})->setHidden(true);
    EXPECT_EQ(rowsOf(paint({5, 1})), Rows{"RGGB."});
    EXPECT_EQ(statistics.drawCount, 1);
}

TEST_F(ScenePainting, BlendsTintsAndInheritsAlpha)
{
    addSprite(scene, red, {0, 0, 3, 1});
    addSprite(scene, green, {0, 0, 1, 1})->setBlendMode(BlendMode::add);
    addSprite(scene, green, {3, 0, 1, 1})->setBlendMode(BlendMode::add);
    const auto faded = scene.add();
    faded->setAlpha(0.4);
    addSprite(*faded, blue.withAlpha(0.5), {1, 0, 1, 1});
    const auto tinted = addSprite(scene, textureOf({"Y"}), {2, 0, 1, 1});
    tinted->setColor(green);
    tinted->setColorBlendFactor(0.8);
    EXPECT_THAT(paint({4, 1}).pixels(), testing::ElementsAre(letters.at('Y'), Pixel{204, 0, 51, 255},
                                                             Pixel{51, 255, 0, 255}, Pixel{0, 255, 0, 0}));
}

TEST_F(ScenePainting, SubTexturesStartAtTheBottomLeftAndDoNotBleed)
{
    const auto atlas = textureOf({"WWWW", "WRGW", "WBYW"});
    const auto cell = atlas->subTexture({0.25, 0, 0.5, 2.0 / 3});
    const auto sprite = addSprite(scene, cell, {0, 0, 2, 2});
    EXPECT_EQ(rowsOf(paint({2, 2})), (Rows{"RG", "BY"}));
    sprite->setPosition({0.5, 0.5});
    EXPECT_THAT(rowsOf(paint({3, 3})), testing::Each(testing::Not(testing::HasSubstr("W"))));
}

TEST_F(ScenePainting, NineSliceKeepsItsRimAndFloorRepeatsFromTheTopLeft)
{
    addSprite(scene, textureOf({"RGR", "B.B", "YWY"}), {0, 0, 5, 4})
        ->setCenterRect(Rect{1. / 3, 1. / 3, 1. / 3, 1. / 3});
    scene.add<FloorNode>(textureOf({"RG", "BY"}), Rect{5, 1, 3, 3});
    EXPECT_EQ(rowsOf(paint({8, 4})), (Rows{"RGGGRRGR", "B...BBYB", "B...BRGR", "YWWWY..."}));
}

TEST_F(ScenePainting, AHollowMiddleThatNoSampleLeavesIsNotDrawn)
{
    const auto frame = textureOf({"RGR", "B.B", "YWY"});
    const auto linear = Texture::make(frame->image(), TextureFiltering::linear);
    addSprite(scene, blue, {60, 60, 80, 80});
    const auto sprite = addSprite(scene, frame, {0, 0, 200, 200});
    sprite->setCenterRect(Rect{1. / 3, 1. / 3, 1. / 3, 1. / 3});
    const Image drawn = paint({200, 200});
    EXPECT_EQ(statistics.quadCount, 1 + 8);
    EXPECT_EQ(drawn.at(100, 100), letters.at('B'));
    EXPECT_EQ(drawn.at(100, 0), letters.at('G'));

    sprite->setTexture(linear);
    paint({200, 200});
    EXPECT_EQ(statistics.quadCount, 1 + 9) << "linear samples at the middle's edges reach the rim";
}

TEST_F(ScenePainting, CropsNestAndTheViewportPlacesAndBoundsTheScene)
{
    const auto outer = scene.add<CropNode>(Rect{0, 0, 2, 1});
    outer->setScale(2);
    addSprite(*outer, red, {-9, -9, 20, 20});
    addSprite(*outer->add<CropNode>(Rect{1, -5, 9, 5.5}), green, {-9, -9, 20, 20});
    EXPECT_EQ(rowsOf(paint({6, 3})), (Rows{"......", "RRRR..", "RRGG.."}));

    addSprite(scene, blue, {-9, -9, 20, 20}, -1);
    PaintOptions options;
    options.viewport = Rect{-1, 1, 6, 3};
    EXPECT_EQ(rowsOf(paint({6, 3}, 1, options)), (Rows{"RRRBB.", "RGGBB.", "......"}));
}

TEST_F(ScenePainting, ShadersGetEachNodesOwnAttributes)
{
    const auto shader =
        Shader::make("half", "vec4 shade() { return v_local.x * u_size.x < a_edge ? a_color : vec4(0); }",
                     {{"a_edge"}, {"a_color", ShaderAttribute::Type::float4}});
    for (const double row : {0, 1}) {
        const auto sprite = addSprite(scene, Color::white(), {0, row, 3, 1});
        sprite->setShader(shader);
        sprite->setAttribute("a_edge", row + 1);
        sprite->setAttribute("a_color", 1, row, 0, 1);
    }
    EXPECT_EQ(rowsOf(paint({3, 2})), (Rows{"YY.", "R.."}));

    addSprite(scene, red, {0, 0, 1, 1})->setShader(Shader::make("broken", "nonsense"));
    EXPECT_THROW(paint({3, 2}), gl::GraphicsError);
}

TEST_F(ScenePainting, EffectNodeShadesItsChildrenAsOnePicture)
{
    const auto effect = scene.add<EffectNode>();
    effect->setPosition({1, 0});
    addSprite(*effect, textureOf({"RG", "B."}), {0, 0, 2, 2}, -7);
    addSprite(*effect, Color::white(), {2, 0, 1, 1});
    addSprite(scene, textureOf({"Y"}), {0, 1, 2, 1}, -1);
    EXPECT_EQ(rowsOf(paint({5, 2})), (Rows{"YRG..", ".B.W."}));

    effect->setShader(Shader::make("mirror", "vec4 shade() { return texture(u_texture, 1.0 - v_tex_coord); }"));
    EXPECT_EQ(rowsOf(paint({5, 2})), (Rows{"YW.B.", "..GR."}));
}

// A picture that shows what it showed before is not drawn again, so that a frame spares its pass; whatever changes
// what it would show, its children, a texture, a picture within it or a shader's time, has it drawn afresh.
TEST_F(ScenePainting, AnEffectsPictureIsKeptUntilWhatItShowsChanges)
{
    const auto plain = Shader::make("plain", "vec4 shade() { return texture(u_texture, v_tex_coord); }");
    const auto effect = scene.add<EffectNode>();
    effect->setShader(plain);
    const auto inner = effect->add<EffectNode>();
    inner->setShader(plain);
    const auto tile = addSprite(*inner, textureOf({"RG"}), {0, 0, 2, 1});
    const auto spot = addSprite(*effect, blue, {2, 0, 1, 1});
    const auto picturesDrawn = [&](const Rows& expected, const std::string& when) {
        EXPECT_EQ(rowsOf(paint({5, 1})), expected) << when;
        return statistics.drawCount > 1;
    };
    EXPECT_TRUE(picturesDrawn({"RGB.."}, "first"));
    EXPECT_FALSE(picturesDrawn({"RGB.."}, "unchanged"));

    spot->setColor(green);
    EXPECT_TRUE(picturesDrawn({"RGG.."}, "a child's colour"));
    tile->setTexture(textureOf({"BY"}));
    EXPECT_TRUE(picturesDrawn({"BYG.."}, "a texture within the inner picture"));
    tile->setPosition({1, 0});
    EXPECT_TRUE(picturesDrawn({".BG.."}, "moved within both"));
    EXPECT_FALSE(picturesDrawn({".BG.."}, "unchanged again"));
    spot->setColor(blue);
    tile->setPosition({0, 0});
    EXPECT_TRUE(picturesDrawn({"BYB.."}, "both changed back"));
    // Kept pictures are drawn into again once there are enough: a kept outer one must not show an inner one's old
    // content from the same target.
    for (const std::string colours : {"RR", "GG", "BB", "YY", "RR"}) {
        tile->setTexture(textureOf({colours}));
        EXPECT_TRUE(picturesDrawn({colours + "B.."}, "in turn"));
    }

    addSprite(*effect, Color::white(), {3, 0, 1, 1})
        ->setShader(Shader::make("timed", "vec4 shade() { return u_time > 0.5 ? vec4(1, 0, 0, 1) : vec4(0); }"));
    scene.advance(0);
    EXPECT_TRUE(picturesDrawn({"RRB.."}, "with a shader"));
    EXPECT_FALSE(picturesDrawn({"RRB.."}, "with a shader, at the same time"));
    scene.advance(1);
    EXPECT_TRUE(picturesDrawn({"RRBR."}, "at another time"));
    inner->setShader(Shader::make("green", "vec4 shade() { return vec4(0, 1, 0, 1); }"));
    EXPECT_TRUE(picturesDrawn({"GGBR."}, "another shader"));
}

// The overlays' pictures are painted before the frame's other passes, and painting the overlay then only shows them.
TEST_F(ScenePainting, PicturesPreparedAheadAreShownAsPaintedWithoutBeingDrawnAgain)
{
    const auto effect = scene.add<EffectNode>();
    effect->setShader(Shader::make("plain", "vec4 shade() { return texture(u_texture, v_tex_coord); }"));
    effect->setPosition({1, 0});
    addSprite(*effect, textureOf({"RG"}), {0, 0, 2, 1});
    scene.setSize({4, 1});
    painter.preparePictures(scene, {4, 1});
    EXPECT_EQ(rowsOf(paint({4, 1})), Rows{".RG."});
    EXPECT_EQ(statistics.drawCount, 1);
    EXPECT_EQ(statistics.nodeCount, 2);
}

TEST_F(ScenePainting, ShapesAreFilledAndStroked)
{
    const auto box = scene.add<ShapeNode>(Path::rectangle({0.5, 0.5, 3, 2}));
    box->setFillColor(blue);
    Path dash;
    dash.addLines({{5.5, 1.5}, {6.5, 1.5}});
    scene.add<ShapeNode>(dash)->setLineCap(LineCap::square);
    EXPECT_EQ(rowsOf(paint({8, 3})), (Rows{"WWWW....", "WBBW.WW.", "WWWW...."}));
}

TEST_F(ScenePainting, ParticlesStayInTheirTargetsSpaceAndZ)
{
    const auto world = scene.add();
    world->setPosition({1.5, 0.5});
    const auto bullet = addSprite(*world, red, {0, 0, 0, 0}, 9);
    ParticleStyle style;
    style.texture = textureOf({"G"});
    style.lifetime = 5;
    bullet->add<EmitterNode>(style, 3, world);
    addSprite(scene, blue, {2, 0, 1, 1}, 1);
    scene.advance(0);
    bullet->setPosition({3, 0});
    scene.advance(0.999);
    EXPECT_EQ(rowsOf(paint({5, 1})), Rows{".GBG."});
}

TEST_F(ScenePainting, TextFillsItsFrameAtAnyResolutionEvenAfterTheAtlasHasFilled)
{
    const auto label = scene.add<LabelNode>(nullptr, "", 20);
    label->setSpans({{"L", green}, {"█", Color::clear()}});
    label->setAlignment(HorizontalAlignment::left, VerticalAlignment::bottom);
    const Image first = paint({30, 30}, 4);
    const Rows rows = rowsOf(first);
    const auto rowAt = [&](double y) { return rows[static_cast<std::size_t>((30 - y) * 4)]; };
    EXPECT_GT(std::ranges::count(rowAt(label->baseline() + 1), 'G'), 30) << "the foot of the L";
    EXPECT_NEAR(std::ranges::count(rowAt(label->baseline() + 10), 'G'), 7, 1) << "its stem";
    EXPECT_EQ(rowAt(10).find_first_not_of('.', 12 * 4), std::string::npos) << "the clear block";

    const auto filler = scene.add<LabelNode>(nullptr, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int size = 300; size < 310; ++size) {
        filler->setFontSize(size);
        paint({30, 30});
    }
    filler->removeFromParent();
    EXPECT_TRUE(paint({30, 30}, 4) == first);
}

TEST_F(ScenePainting, LargeMapCostsOnlyWhatIsVisible)
{
    const auto map = scene.add<TileLayer>();
    addSprite(*map, red, {0, 0, 2048, 2048}, -2);
    map->add<FloorNode>(textureOf({"WY"}), Rect{0, 0, 2048, 2048})->setZPosition(-1);
    const TexturePtr textures[] = {textureOf({"G"}), textureOf({"B"})};
    for (int index = 0; index < 128 * 64; ++index)
        addSprite(*map, textures[index % 2], {index % 128 * 16.0, index / 128 * 32.0, 16, 16});
    map->setPosition({-1024, -1024});

    const Rows rows = rowsOf(paint({320, 160}));
    EXPECT_EQ(statistics.quadCount, 20 * 5 + 1) << "the floor hides the background";
    EXPECT_LE(statistics.drawCount, 4);
    EXPECT_EQ(rows.front().substr(0, 4) + rows.back().substr(14, 4), "WYWYGGBB");
}

// A plain opaque quad over the whole target is cleared to rather than drawn, and what lies beneath it is left out;
// one over a crop hides only what lies inside it. A textured cover of the same colour is drawn quad by quad instead.
TEST_F(ScenePainting, APlainOpaqueCoverIsClearedToAndHidesWhatLiesBeneathIt)
{
    const Color slate = Color::hex(0x336699);
    const TexturePtr slateTexture = [] {
        Image image(1, 1);
        image.at(0, 0) = {0x33, 0x66, 0x99, 255};
        return Texture::make(std::move(image));
    }();
    const auto addCover = [&](Node& parent, bool isTextured, Size size, double z) {
        isTextured ? addSprite(parent, slateTexture, {0, 0, size.width, size.height}, z)
                   : addSprite(parent, slate, {0, 0, size.width, size.height}, z);
    };
    // The large red quad shares the cover's batch.
    const auto backdrop = [&](bool isTextured, Size size) {
        scene.removeAllChildren();
        addSprite(scene, blue, {0, 0, 3, 3}, -2);
        addCover(scene, isTextured, size, -1);
        addSprite(scene, red, {size.width - 3, 2, size.width * 0.75, size.width * 0.75});
    };
    const auto cropped = [&](bool isTextured, Size size, double outsideZ) {
        scene.removeAllChildren();
        const auto crop = scene.add<CropNode>(Rect{0, 0, size.width / 2, size.height});
        addSprite(*crop, green, {1, 0, 1, 1});
        addCover(*crop, isTextured, size, 0);
        addSprite(*crop, red, {2, 1, 1, 1});
        addSprite(scene, blue, {size.width - 2, 0, 1, 1}, outsideZ);
    };
    const auto compare = [&](const std::function<void(bool)>& build, Size size, int hidden, const std::string& what) {
        build(true);
        const Image drawn = paint(size);
        const int drawnQuads = statistics.quadCount;
        build(false);
        EXPECT_TRUE(paint(size) == drawn) << what;
        EXPECT_EQ(statistics.quadCount, drawnQuads - hidden) << what;
    };

    for (const Size size : {Size{8, 4}, Size{240, 200}}) {
        const std::string at = " at " + std::to_string(static_cast<int>(size.width));
        compare([&](bool isTextured) { backdrop(isTextured, size); }, size, 1, "backdrop" + at);
        compare([&](bool isTextured) { cropped(isTextured, size, 1); }, size, 1, "crop" + at);
        compare([&](bool isTextured) { cropped(isTextured, size, -1); }, size, 0, "crop over something outside" + at);
    }
    backdrop(false, {8, 4});
    EXPECT_EQ(rowsOf(paint({8, 4}, 1, {.background = green})), rowsOf(paint({8, 4})));
    EXPECT_EQ(paint({8, 4}).at(0, 3), (Pixel{0x33, 0x66, 0x99, 255}));

    scene.removeAllChildren();
    addSprite(scene, blue, {0, 0, 1, 1});
    EXPECT_THAT(paint({2, 1}, 1, {.background = green.withAlpha(0.6)}).pixels(),
                testing::ElementsAre(letters.at('B'), Pixel{0, 153, 0, 153}));
}

TEST_F(ScenePainting, DebugDisplaysAppearOnRequest)
{
    const auto hidden = scene.add();
    hidden->setHidden(true);
    hidden->setPosition({10, 30});
    hidden->setPhysicsBody(PhysicsBody::rectangle({8, 8}));
    PaintOptions options;
    options.showsPhysics = true;
    options.showsStatistics = true;
    const Image image = paint({200, 40}, 2, options);
    EXPECT_GT(image.at(12, 20).alpha, 0) << "the body's left side";
    EXPECT_GT(image.at(399, 79).alpha, 0) << "the counts";
}

// What a partial clear misses shows as a trail of the last frame: sprites, a turned one, a shape's triangles, an
// effect's picture and the physics outlines all move between frames, and then vanish.
TEST_F(ScenePainting, AClearOfWhatWasPaintedLeavesWhatAWholeClearWould)
{
    const auto turned = addSprite(scene, textureOf({"RG", "BY"}), {0, 0, 6, 3});
    turned->setZRotation(0.4);
    const auto box = scene.add<ShapeNode>(Path::rectangle({0, 0, 5, 4}));
    box->setFillColor(blue);
    const auto effect = scene.add<EffectNode>();
    addSprite(*effect, green, {0, 0, 4, 2});
    const auto body = scene.add();
    body->setPhysicsBody(PhysicsBody::rectangle({3, 3}));
    const std::vector<NodePtr> moving{addSprite(scene, red, {0, 0, 3, 3}), turned, box, effect, body};

    const gl::Float4 background{0.2F, 0.4F, 0.6F, 0};
    gl::RenderTarget partial;
    gl::DirtyClear clearing;
    const auto compare = [&](Size size, const std::string& when) {
        scene.setSize(size);
        const PixelSize pixels{static_cast<int>(size.width) * 2, static_cast<int>(size.height) * 2};
        const gl::Surface whole = target.ensure(pixels);
        whole.clear(background[0], background[1], background[2], background[3]);
        painter.paint(scene, whole, {.showsPhysics = true});
        const gl::Surface surface = partial.ensure(pixels);
        clearing.clear(surface, background);
        clearing.markPainted(painter.paint(scene, surface, {.showsPhysics = true}).touched);
        EXPECT_TRUE(surface.readPixels() == whole.readPixels()) << when;
    };

    for (int frame = 0; frame < 4; ++frame) {
        for (std::size_t index = 0; index < moving.size(); ++index)
            moving[index]->setPosition({5.0 + 9 * index + 7 * frame, 4.0 + 3 * frame});
        compare({80, 30}, "frame " + std::to_string(frame));
    }
    for (const NodePtr& node : moving)
        node->setHidden(true);
    compare({80, 30}, "all hidden");
    moving.front()->setHidden(false);
    compare({60, 30}, "resized");
    partial.release();
    clearing.forget();
    compare({60, 30}, "made anew");
}

TEST_F(ScenePainting, JudgesWhetherAQuadIsPixelExactForAFinerPicture)
{
    using painter::Quad;
    const gl::Texture texels({16, 16}, gl::Format::rgba8);
    const gl::PixelRect clip{0, 0, 400, 400};
    // What the painter's insets against bleeding take off each side of an atlas cell, in texels.
    constexpr double inset = 1.0 / 128 / 16;
    const Rect cell{inset, inset, 1 - 2 * inset, 1 - 2 * inset};
    const Transform turned{0.8, 0.6, -0.6, 0.8, 10, 10};
    struct Case {
        const char* what;
        Rect rect;
        Transform transform;
        std::optional<Rect> textureRect;
        bool exact;
        double finerScale = 5;
        gl::Filter filter = gl::Filter::nearest;
        const Image* image = nullptr;
    };
    // Each row of one colour, or each column.
    Image rows(16, 16);
    Image columns(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            rows.at(x, y) = {static_cast<std::uint8_t>(y), 0, 0, 255};
            columns.at(x, y) = {static_cast<std::uint8_t>(x), 0, 0, 255};
        }
    }
    const std::vector<Case> cases{
        {"plain colour on whole pixels", {3, 4, 10, 7}, {}, {}, true},
        {"plain colour off the pixels", {3.5, 4, 10, 7}, {}, {}, false},
        {"plain colour, its fractional edge clipped off", {-0.5, 4, 10.5, 7}, {}, {}, true},
        {"turned", {3, 4, 10, 7}, turned, {}, false},
        {"an atlas cell, a pixel to a texel", {16, 32, 16, 16}, {}, cell, true},
        {"an atlas cell, three pixels to a texel", {0, 0, 48, 48}, {}, cell, true},
        {"an atlas cell moved by a fraction", {0.25, 0, 16, 16}, Transform::translation(0, 0), cell, false},
        {"an atlas cell, linear", {16, 32, 16, 16}, {}, cell, false, 5, gl::Filter::linear},
        {"one and a half pixels to a texel", {0, 0, 24, 24}, {}, cell, false},
        {"flipped", {0, 0, 16, 16}, {}, Rect{1 - inset, 1 - inset, -cell.width, -cell.height}, true},
        {"half a texel in", {0, 0, 16, 16}, {}, Rect{0.5 / 16, 0, 1, 1}, false},
        {"a repeating floor, its top row cut", {0, 0, 64, 40}, {}, Rect{0, 0.5, 4, 2.5}, true},
        {"a repeating floor shifted a little", {0, 0, 64, 40}, {}, Rect{0.01, 0.5, 4, 2.5}, false},
        {"nine pixels to a texel, whose inset moves a boundary 0.35 finer pixels", {0, 0, 144, 16}, {}, cell, true},
        {"the same, 0.56 finer pixels", {0, 0, 144, 16}, {}, cell, false, 8},
        {"sixteen pixels to a texel, 0.63 finer pixels", {0, 0, 256, 16}, {}, cell, false},
        {"stretched along rows of one colour", {0, 0, 256, 16}, {}, cell, true, 5, gl::Filter::nearest, &rows},
        {"stretched across them", {0, 0, 16, 256}, {}, cell, false, 5, gl::Filter::nearest, &rows},
        {"stretched along columns of one colour", {0, 0, 16, 200}, {}, cell, true, 5, gl::Filter::nearest, &columns},
        {"the lower half of the rows, stretched both ways",
         {0, 0, 40, 30},
         {},
         Rect{0, 0, 1, 0.5},
         false,
         5,
         gl::Filter::nearest,
         &rows},
        {"the last row, stretched both ways",
         {0, 0, 40, 30},
         {},
         Rect{0, 0, 1, 1.0 / 16},
         true,
         5,
         gl::Filter::nearest,
         &rows},
    };
    for (const Case& item : cases) {
        const Quad quad{.rect = item.rect,
                        .transform = item.transform,
                        .textureRect = item.textureRect.value_or(Rect{0, 0, 1, 1}),
                        .tint = {1, 1, 1, 1},
                        .image = item.image};
        const painter::Material material{
            .texture = item.textureRect ? &texels : nullptr, .filter = item.filter, .clip = clip};
        EXPECT_EQ(painter::isPixelExact(quad, material, item.finerScale), item.exact) << item.what;
    }
}

TEST_F(ScenePainting, DeclinesAPictureThatAFinerOneWouldNotMatch)
{
    const auto floor = scene.add<FloorNode>(textureOf({"RG", "BY"}), Rect{0, 0, 200, 200});
    const PaintOptions exact{.exactFor = 5};
    const Image painted = paint({200, 200}, 1, exact);
    EXPECT_FALSE(statistics.declined);
    EXPECT_EQ(painted.at(0, 0), letters.at('R'));

    // Hidden beneath the floor, it draws nothing, and its own pixels do not count.
    const auto beneath = addSprite(scene, red, {0.5, 0, 300, 300}, -1);
    paint({200, 200}, 1, exact);
    EXPECT_FALSE(statistics.declined);
    beneath->setSize({10, 10});
    paint({200, 200}, 1, exact);
    EXPECT_TRUE(statistics.declined) << "a small quad beneath is still drawn";
    beneath->removeFromParent();

    const auto crop = scene.add<CropNode>(Rect{0, 0, 50, 50});
    addSprite(*crop, red, {0, 0, 10, 10}, 1);
    paint({200, 200}, 1, exact);
    EXPECT_TRUE(statistics.declined);
    crop->removeFromParent();
    EXPECT_FALSE((paint({200, 200}, 1, exact), statistics.declined));
    EXPECT_EQ(paint({200, 200}, 1, exact), painted);
}

}  // namespace
}  // namespace vxm
