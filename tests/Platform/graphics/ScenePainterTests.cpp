#include "Platform/graphics/Device.h"
#include "Platform/graphics/OffscreenContext.h"
#include "Platform/graphics/RenderTarget.h"
#include "Platform/graphics/ScenePainter.h"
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

}  // namespace
}  // namespace vxm
