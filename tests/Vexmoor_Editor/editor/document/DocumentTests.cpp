#include "Platform/media/FontFace.h"
#include "Platform/media/Png.h"
#include "Vexmoor_Editor/editor/document/DocumentHistory.h"
#include "Vexmoor_Editor/editor/document/EditorDiagnosticsEvaluator.h"
#include "Vexmoor_Editor/editor/document/MapCanvasInteractionMode.h"
#include "tests/Vexmoor_Editor/editor/document/DocumentFixture.h"

namespace vxm::test {
namespace {

using namespace testing;
using Document = DocumentFixture;

TEST_F(Document, AnUnfinishedCampaignOpensAndSaves)
{
    document = VexmoorMapDocument(VexmoorMapDocument::newDocumentCampaign());
    EXPECT_EQ(std::pair(level().width, level().height), std::pair(Int{32}, Int{24}));
    EXPECT_TRUE(document.wad().assetFiles().empty());
    EXPECT_NO_THROW(document.validateForSaving());
}

TEST_F(Document, ABrokenSoundEffectKeepsAPackageFromOpening)
{
    EXPECT_THAT(errorText([&] { open({{"sfx/beep.m4a", Bytes("noise")}}); }), HasSubstr("sfx/beep.m4a"));
}

TEST_F(Document, RewritingAManifestOfAnotherLayoutIsNoEdit)
{
    PackageTree tree = document.wad().tree();
    tree.files["map.json"] = Bytes(std::string(tree.files["map.json"].view()) + "\n\n");
    DocumentHistory history{VexmoorMapDocument(VXMWAD::fromTree(tree))};
    EXPECT_FALSE(history.edit([](VexmoorMapDocument& copy) { copy.commitCampaign(copy.campaign()); }));
    EXPECT_FALSE(history.isEdited());
    EXPECT_EQ(history.model().wad().manifestData(), tree.files["map.json"]);
}

TEST_F(Document, AnEditSharesAllThatItLeftAlone)
{
    const VexmoorMapDocument before = document;
    edits::paint(document, Cells{{4, 0}}, MapEditingTool::tile("wall"), levelID());
    edits::renameWADAsset(document, "sfx/beep.m4a", "blip.m4a");
    edits::replacePowerupReferences(document, "health", "fragment");
    EXPECT_EQ(&level(1), &before.campaign().levels[1]);
    EXPECT_TRUE(campaign().tiles.isSameObject(before.campaign().tiles));
    EXPECT_EQ(&document.imageAssets(), &before.imageAssets());
}

TEST_F(Document, CutsCellsFromTheTopLeftAndFollowsReplacedFiles)
{
    Image atlas(32, 32);
    atlas.fill(16, 0, 16, 16, {255, 0, 0, 255});
    open({{"images/a.png", encodePng(atlas)}});
    const auto cell = document.atlasCellImage(image("a.png"), 16, 0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(*cell, Image(16, 16, {255, 0, 0, 255}));
    EXPECT_EQ(document.atlasCellImage(image("a.png"), 16, 0), cell);
    for (const auto [x, y, side] : std::vector<std::array<Int, 3>>{
             {17, 0, 16}, {0, 17, 16}, {-1, 0, 16}, {0, 0, 33}, {0, 0, 0}, {0, 0, intMin}, {intMax, 0, intMax}})
        EXPECT_FALSE(document.atlasCellImage(image("a.png"), x, y, side)) << x << " " << y << " " << side;

    const VexmoorMapDocument before = document;
    const Pixel blue{0, 0, 255, 255};
    edits::importWADAssets(document, {{{WADAssetCategory::images, "a.png", solidPng(32, 32, blue)}}});
    EXPECT_EQ(*document.atlasCellImage(image("a.png"), 16, 0), Image(16, 16, blue));
    EXPECT_EQ(*before.atlasCellImage(image("a.png"), 16, 0), *cell);
}

TEST_F(Document, DamagedAndHugeImagesHaveFindingsButNoPreviews)
{
    open({{"images/wall.png", pngHeader(64, 64)}, {"images/sprites.png", pngHeader(60'000, 60'000)}});
    for (const auto* name : {"wall.png", "sprites.png", "absent.png"}) {
        EXPECT_FALSE(document.previewImage(image(name))) << name;
        EXPECT_FALSE(document.atlasCellImage(image(name), 0, 0)) << name;
    }
    EXPECT_EQ(document.imageDimensions(image("sprites.png")), (MapImageDimensions{60'000, 60'000}));

    const auto findings = EditorDiagnosticsEvaluator::diagnostics(document.wad(), document.imageAssets());
    EXPECT_THAT(findings, Contains(Field(&MapDiagnostic::code, "image.decode")).Times(1));
    EXPECT_THAT(findings, Contains(Field(&MapDiagnostic::message, "Image 'wall.png' could not be fully decoded.")));
    EXPECT_THAT(findings, Contains(Field(&MapDiagnostic::message, HasSubstr("is 60000 pixels wide"))));
}

TEST_F(Document, EachTextThatPlayRefusesForTheFontIsAnErrorAtItsLevel)
{
    // No edit lets such a message in, but a package read from disk can hold one.
    VXMMap read = twoLevels();
    read.levels.edit(1).triggers.edit().push_back({{9, 9}, {{1, 0}}, MapTriggerAction::managerMessage("Snow: ☃")});
    document = VexmoorMapDocument(placeholderPackage(read));
    edits::setBriefingText(document, "Well done.\nIt is ☃ outside.", levelID(0));
    const auto findingsAbout = [&](const VXMWAD& package) {
        MapDiagnosticList found;
        std::ranges::copy_if(EditorDiagnosticsEvaluator::diagnostics(package, document.imageAssets()),
                             std::back_inserter(found),
                             [](const auto& finding) { return finding.code == "level.font.coverage"; });
        return found;
    };

    const auto atLevel = [](const Uuid& id, const auto& message) {
        return AllOf(Property(&MapDiagnostic::isError, true), Field(&MapDiagnostic::message, message),
                     Field(&MapDiagnostic::location, MapDiagnostic::Location::level(id)));
    };
    const auto found = findingsAbout(document.wad());
    EXPECT_THAT(found,
                ElementsAre(atLevel(levelID(0), errorText([&] { prepared(document.wad()); })),
                            atLevel(levelID(1), "WAD font 'fonts/Ac437_IBM_VGA_9x16.ttf' requires substitute font "
                                                "'DejaVuSansMono' to render \"MANAGER: Snow: ☃\" in Level 2 "
                                                "manager message trigger 00000000-0000-0009-0000-000000000009.")));

    edits::setBriefingText(document, "", levelID(0));
    EXPECT_THAT(findingsAbout(document.wad()), ElementsAre(found[1]));
    const Bytes& snowmanFont = FontFace::fallback()->bytes();
    EXPECT_THAT(findingsAbout(document.wad().addingFiles({{campaign().terminalFont.rawValue(), snowmanFont}})),
                IsEmpty());
}

TEST_F(Document, FindingsRunErrorsFirstAndThenInNaturalOrder)
{
    while (campaign().levels.size() < 10)
        edits::addLevel(document);
    const auto findings = EditorDiagnosticsEvaluator::diagnostics(document.wad(), document.imageAssets());
    const auto firstAbout = [&](std::string_view label) {
        return std::ranges::find_if(findings, [&](const auto& finding) { return finding.message.starts_with(label); });
    };
    EXPECT_TRUE(std::ranges::is_partitioned(findings, &MapDiagnostic::isError));
    EXPECT_TRUE(firstAbout("Level 9") < firstAbout("Level 10") && firstAbout("Level 10") < findings.end());
}

TEST_F(Document, TheEditedMarkFollowsUndoAndRedo)
{
    DocumentHistory history(document);
    const auto addLevel = [&] { return history.edit(edits::addLevel, "Paint Cells"); };
    EXPECT_FALSE(history.updateModel(document));
    EXPECT_FALSE(history.undo());

    addLevel();
    EXPECT_TRUE(history.isEdited());
    EXPECT_EQ(history.undoActionName(), "Paint Cells");
    history.undo();
    EXPECT_TRUE(history.model() == document);
    EXPECT_FALSE(history.isEdited());
    EXPECT_EQ(history.redoActionName(), "Edit");

    history.redo();
    history.markSaved();
    history.undo();
    EXPECT_TRUE(history.isEdited());
    addLevel();
    EXPECT_TRUE(history.isEdited()) << "as many steps as when it was saved, but not the same ones";
    EXPECT_FALSE(history.canRedo());

    history.reset(document);
    EXPECT_FALSE(history.isEdited() || history.canUndo());
}

TEST_F(Document, ModesDependOnTheToolAndTheLevel)
{
    using enum MapCanvasInteractionMode;
    const MapLevel empty = makeEmptyLevel();
    using Offer = AvailableInteractionModes;
    EXPECT_EQ(availableModes(&empty, MapEditingTool::tile("wall"), true),
              (Offer{{paint, eyedropper, select, fill, rectangle}, paint}));
    EXPECT_EQ(availableModes(&empty, MapEditingTool::breachPanel(), true), (Offer{{paint, eyedropper, select}, paint}));
    EXPECT_EQ(availableModes(&level(), std::nullopt, true), (Offer{{erase, eyedropper, select}, select}));
    EXPECT_EQ(availableModes(&level(), MapEditingTool::flag(), false), Offer{});
}

}  // namespace
}  // namespace vxm::test
