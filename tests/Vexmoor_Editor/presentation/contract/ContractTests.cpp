#include "Platform/scene/Scene.h"
#include "Vexmoor_Editor/presentation/contract/GameplayPresentation.h"
#include "Vexmoor_Editor/presentation/contract/GameplayRasterGeometry.h"
#include "Vexmoor_Editor/presentation/contract/ScenePresentation.h"
#include "Vexmoor_Editor/presentation/contract/SceneProtocols.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::ElementsAre;

std::vector<std::string> violations(Size size, PresentationInsets insets = {})
{
    const auto admission = PresentationGeometryProfile::editorPlaytest().admit({size, size, insets});
    std::vector<std::string> descriptions;
    if (const auto* rejection = std::get_if<PresentationGeometryRejection>(&admission)) {
        for (const auto& violation : rejection->violations)
            descriptions.push_back(violation.description());
    }
    return descriptions;
}

TEST(PresentationGeometry, AdmitsExactlySixteenByNine)
{
    for (double unit = 80; unit <= 480; ++unit)
        EXPECT_THAT(violations({16 * unit, 9 * unit}), ElementsAre());
    EXPECT_EQ(violations({1281, 720}).size(), 1U);
    EXPECT_EQ(violations({1920, 1080}, {20, 0, 0, 0}).size(), 1U);
    EXPECT_THAT(violations({700, 700}),
                ElementsAre("usable width 700.0pt is below 1280.0pt", "usable height 700.0pt is below 720.0pt",
                            "usable size 700.0x700.0pt is not landscape",
                            "usable aspect ratio 1.0 is outside 1.7777777777777777...1.7777777777777777"));
}

TEST(PresentationGeometry, MapsTheSafeAreaIntoTheScene)
{
    Scene scene(referenceResolution({1280, 720}, 2));
    scene.setAnchorPoint({0.5, 0.5});
    const PresentationSceneGeometry geometry(scene, {{1280, 720}, {2560, 1440}, {0, 40, 10, 0}});
    EXPECT_EQ(geometry.sceneFrame, (Rect{-384, -216, 768, 432}));
    EXPECT_EQ(geometry.safeRect, (Rect{-360, -210, 744, 426}));
}

TEST(GameplayPixelGrid, CoversTheDrawableWithWholeBlocks)
{
    const struct {
        Size drawable;
        int scale;
        Size logical;
        Point offset;
    } cases[] = {{{1280, 720}, 3, {426, 240}, {1, 0}},
                 {{2560, 1440}, 7, {365, 205}, {2, 2}},
                 {{576, 324}, 2, {288, 162}, {}},
                 {{1, 1}, 1, {1, 1}, {}}};
    for (const auto& expected : cases) {
        const GameplayPixelGrid grid(expected.drawable);
        EXPECT_EQ(grid.scale, expected.scale);
        EXPECT_EQ(grid.logicalSize, expected.logical);
        EXPECT_EQ(grid.letterboxOffset, expected.offset);
    }
}

TEST(GameplayRasterGeometry, DerivesEverySizeFromTheRenderScale)
{
    const auto geometry = gameplayRasterGeometry(GameplayPixelGrid({3840, 2160}),
                                                 {{5}, BloomResolution::geometry, BloomResolution::quarter});
    EXPECT_EQ(geometry.sceneSize, (Size{490, 322}));
    EXPECT_EQ(geometry.sceneViewport, (Rect{0, 0, 980, 644}));
    EXPECT_EQ(geometry.gradedSourceRect, (Rect{90, 90, 800, 464}));
    EXPECT_EQ(geometry.gradedVisibleRect, (Rect{16, 16, 768, 432}));
    EXPECT_EQ(geometry.coreBloomLevel->blurSigma, 3.5F);
    EXPECT_EQ(geometry.wideBloomLevel, (GameplayRasterLevel{{1, 1}, {490, 322}, {53, 53, 384, 216}, 12}));

    const auto alignment = gameplayCameraRasterAlignment({10.3, 0.25}, {2, 2}, geometry.sceneSize, {0.5, 0.5});
    EXPECT_EQ(alignment.alignedTranslation, (Point{10.5, 0.5}));
    EXPECT_NEAR(alignment.subpixelOffset.x, -0.4, 1e-9);
    EXPECT_EQ(GamePostProcess::glitchParameters({1, 1}, 699051, 1, 1).a[2], 8);
}

TEST(PointerCapture, ActivatesOnlyAShortPressThatEndsOnItsTarget)
{
    using enum PresentationPointerPhase;
    const struct {
        PresentationPointerPhase phase;
        std::uint64_t pointer;
        double travel;
        std::optional<int> hit;
        std::optional<bool> isReleased;
    } cases[] = {{ended, 1, 9, 7, true},   {ended, 1, 10, 7, false}, {ended, 1, 0, 8, false},
                 {ended, 1, 0, {}, false}, {ended, 2, 0, 7, {}},     {moved, 1, 9, {}, {}},
                 {moved, 1, 10, 7, false}, {began, 1, 50, 7, {}},    {cancelled, 1, 0, 7, false}};
    for (const auto& row : cases) {
        PresentationPointerTargetCapture<int> capture;
        capture.begin({{1}, {}, {}}, 7);
        const auto result = capture.update(row.phase, {{row.pointer}, {row.travel, 0}, {}}, row.hit);
        EXPECT_EQ(result ? std::optional(result->isReleased()) : std::nullopt, row.isReleased);
        EXPECT_NE(capture.active.has_value(), result.has_value());
    }
}

TEST(ScenePresentationDeathTest, RefusesLayersThatWouldMissTheirCalls)
{
    struct Listener : Scene, PresentationActivityReceiving {
        void presentationActivityDidChange(bool) override {}
    };
    const auto scene = [] { return std::make_shared<Scene>(); };
    const auto none = ScenePresentationEffect::none();
    EXPECT_DEATH(ScenePresentation(scene(), nullptr, scene(), std::make_shared<Listener>(), none, {}), "renderer-only");
    EXPECT_DEATH(ScenePresentation(scene(), scene(), nullptr, nullptr, none, {}), "requires the gameplay");
}

}  // namespace
}  // namespace vxm
