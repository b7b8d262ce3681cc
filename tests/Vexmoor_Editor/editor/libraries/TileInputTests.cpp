#include "Vexmoor_Editor/editor/libraries/tiles/TileBatchInput.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TileInput.h"
#include "tests/support/PlaceholderPackages.h"
#include "tests/support/SampleCampaigns.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using Kind = MapTileSource::Kind;
using testing::ElementsAre;

WADImagePath image(const std::string& stem)
{
    return WADImagePath::fromLeafName(stem + ".png");
}

/// The sample campaign, with a tile named "Tile 8" and images of awkward sizes; "a-small" sorts first.
VexmoorMapDocument sampleDocument()
{
    VXMMap map = test::sampleCampaign();
    map.tiles.edit().push_back({"eight", "Tile 8", image("wall"), {}});
    return VexmoorMapDocument(test::placeholderPackage(map, {{"images/a-small.png", test::solidPng(15, 32)},
                                                             {"images/odd.png", test::solidPng(72, 16)},
                                                             {"images/damaged.png", Bytes("not a picture")}}));
}

TEST(TileInput, ReportsTheFirstBrokenRuleInEachSheetsWords)
{
    const VexmoorMapDocument document = sampleDocument();
    const auto adding = [&](Kind kind) { return TileInput::forAdding(kind, document, {}); };
    const auto editing = [&](Identifier id) { return TileInput::forEditing(*document.campaign().tile(id)); };
    const auto at = [&](Int x, Int y) {
        TileInput input = editing("wall");
        input.x = x;
        input.y = y;
        return input;
    };
    TileInput secondGate = editing("gate");
    secondGate.id = "another";

    const std::string select = "Select an image.";
    const std::string unavailable = "The image dimensions are unavailable.";
    const std::string unnamed = "Display name must not be empty.";
    const std::string square = " images must be exactly 64×64 pixels; this image is 72×16.";
    const std::string outside = " must keep the 16×16 source inside the image.";
    const std::string strip =
        "Laser images must be at least 64×16 pixels with 16-pixel-wide frames; this image is 72×16.";
    const std::string shared = "Each wall image can belong to only one definition of this type.";
    struct Case {
        TileInput input;
        const char* image;
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {adding(Kind::autotile), "gone", "", select},
        {adding(Kind::autotile), "damaged", "", unavailable},
        {adding(Kind::autotile), "odd", "", "Autotile" + square},
        {adding(Kind::autotile), "brick", " \n", unnamed},
        {adding(Kind::laser), "damaged", "", select},
        {adding(Kind::laser), "odd", "", strip},
        {adding(Kind::laser), "laser", "A", ""},
        {adding(Kind::keyWall), "odd", "", "Wall" + square},
        {adding(Kind::keyWall), "gate", "", shared},
        {adding(Kind::keyWall), "touch", "A", ""},
        {adding(Kind::touchWall), "touch", "", shared},
        {editing("gate"), "damaged", "", select},
        {editing("gate"), "odd", "", "Key-wall" + square},
        {editing("gate"), "gate", "", unnamed},
        {secondGate, "gate", "", "Each key-wall image can belong to only one key-wall definition."},
        {editing("touch"), "damaged", "", unavailable},
        {editing("touch"), "odd", "", unnamed},
        {editing("touch"), "odd", "A", "Touch-wall" + square},
        {editing("laser"), "odd", "A", strip},
        {at(48, 48), "brick", "A", ""},
        {at(49, -1), "brick", "A", "X" + outside},
        {at(0, INT64_MAX), "brick", "A", "Y" + outside},
        {at(0, 0), "a-small", "A", "X" + outside},
    };
    for (Case row : cases) {
        row.input.imagePath = image(row.image);
        row.input.displayName = row.name;
        EXPECT_EQ(row.input.validationError(document).value_or(""), row.expected)
            << rawValue(row.input.kind) << " on " << row.image;
    }
}

TEST(TileInput, ProposesThePreferredImageOrElseOneThatFits)
{
    const VexmoorMapDocument document = sampleDocument();
    EXPECT_EQ(TileInput::forAdding(Kind::autotile, document, {}).imagePath, image("a-small"));
    EXPECT_EQ(TileInput::forAdding(Kind::keyWall, document, image("gone")).imagePath, image("brick"));
    EXPECT_EQ(TileInput::forAdding(Kind::laser, document, {}).imagePath, image("laser"));
    EXPECT_EQ(TileInput::forAdding(Kind::laser, document, image("odd")).imagePath, image("odd"));
}

TEST(TileInput, AddsAndThenEditsEachKindUnderOneID)
{
    const std::tuple<Kind, const char*, const char*, bool, bool> cases[] = {
        {Kind::autotile, "brick", "Autotile 8", false, false},
        {Kind::laser, "laser", "Laser", true, false},
        {Kind::keyWall, "brick", "Key Wall", true, true},
        {Kind::touchWall, "brick", "Touch Wall", true, true},
    };
    for (const auto& [kind, stem, name, collidable, blocksVision] : cases) {
        VexmoorMapDocument document = sampleDocument();
        const Identifier id = TileInput::forAdding(kind, document, image(stem)).store(document);
        MapTile expected{id, name, image(stem), {kind}, collidable, blocksVision};
        EXPECT_EQ(document.campaign().tiles.back(), expected) << name;

        TileInput input = TileInput::forEditing(expected);
        input.displayName = " Renamed ";
        input.blocksVision = false;
        EXPECT_EQ(input.store(document), id);
        expected.displayName = "Renamed";
        expected.blocksVision = false;
        EXPECT_EQ(document.campaign().tiles.back(), expected) << name;
    }
}

TEST(TileBatchInput, NumbersTheCellsAroundNamesThatAreTaken)
{
    const VexmoorMapDocument document = sampleDocument();
    TileBatchInput input(document, image("brick"));
    EXPECT_EQ(input.generatedNamesSummary(document.campaign()), "Tile 9");

    input.selection = {{32, 0}, {0, 16}, {16, 0}};
    input.namePrefix = " Tile ";
    input.startingNumber = 7;
    EXPECT_THAT(input.generatedNames(document.campaign()), ElementsAre("Tile 7", "Tile 9", "Tile 10"));

    input.startingNumber = INT64_MAX;
    EXPECT_EQ(input.generatedNamesSummary(document.campaign()), "Tile 9223372036854775807 … Tile 9223372036854775809");
}

TEST(TileBatchInput, ChecksImageCellsPrefixAndNumberInThatOrder)
{
    const VexmoorMapDocument document = sampleDocument();
    TileBatchInput input(document, {});
    EXPECT_EQ(input.generatedNamesSummary(document.campaign()), "No names");
    input.imagePath = image("gone");
    input.namePrefix = " ";
    input.startingNumber = 0;
    EXPECT_EQ(input.validationError(document), "Select an image.");
    input.imagePath = image("brick");
    EXPECT_EQ(input.validationError(document), "Select at least one atlas cell.");
    input.resetSelection(document);
    EXPECT_EQ(input.validationError(document), "Name prefix must not be empty.");
    input.namePrefix = "Rock";
    EXPECT_EQ(input.validationError(document), "Starting number must be 1 or greater.");
    input.startingNumber = 1;
    EXPECT_EQ(input.validationError(document), std::nullopt);
}

}  // namespace
}  // namespace vxm
