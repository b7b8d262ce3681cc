#include "VXMMapCore/geometry/MapKeyWallTopology.h"
#include "Vexmoor_Editor/editor/canvas/MapCanvasGeometry.h"
#include "Vexmoor_Editor/editor/canvas/MapCanvasScene.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

const MapLevel& onlyLevel(const VexmoorMapDocument& document)
{
    return document.campaign().levels.front();
}

VexmoorMapDocument documentWith(const std::vector<std::string_view>& rows)
{
    return VexmoorMapDocument(playablePackage(playableCampaign({drawnLevel(rows)})));
}

/// Each drawn tile's cell, as "x,y", with the cell of its sprite in its image.
std::vector<std::pair<std::string, MapAtlasOrigin>> tileSprites(const MapCanvasScene& scene, Identifier tileID)
{
    std::vector<std::pair<std::string, MapAtlasOrigin>> sprites;
    for (Int row = 0; row < scene.level().height; ++row) {
        for (const PlacedTile& tile : scene.tiles(row)) {
            if (tile.placement.tileID == tileID)
                sprites.emplace_back(fmt::format("{},{}", tile.placement.x, tile.placement.y),
                                     scene.sprite(tile.sprite).origin);
        }
    }
    return sprites;
}

TEST(MapCanvasScene, ChoosesEachTilesSpriteByItsNeighbours)
{
    const auto document = documentWith({
        "S........",
        "..##.....",
        "..#......",
        ".D.......",
        ".D..DDDD.",
        ".D.......",
        "........G",
        ".L...L...",
    });
    const MapCanvasScene scene(document, onlyLevel(document));

    using Origin = MapAtlasOrigin;
    EXPECT_THAT(tileSprites(scene, "wall"),
                ElementsAre(Pair("2,1", Origin{16, 0}), Pair("3,1", Origin{48, 48}), Pair("2,2", Origin{0, 32})));
    EXPECT_THAT(tileSprites(scene, "door"),
                ElementsAre(Pair("1,3", Origin{0, 0}), Pair("1,4", Origin{0, 16}), Pair("4,4", Origin{16, 48}),
                            Pair("5,4", Origin{32, 48}), Pair("6,4", Origin{32, 48}), Pair("7,4", Origin{48, 48}),
                            Pair("1,5", Origin{0, 32})));
    EXPECT_THAT(tileSprites(scene, "gate"), ElementsAre(Pair("8,6", Origin{0, 16})));
    EXPECT_THAT(tileSprites(scene, "laser"), ElementsAre(Pair("1,7", Origin{0, 0}), Pair("5,7", Origin{0, 0})));

    std::vector<std::tuple<std::string, double, double>> motifs;
    for (const KeyWallMotifPreview& motif : scene.motifs()) {
        EXPECT_EQ(scene.sprite(motif.sprite).origin, (Origin{16, 0}));
        motifs.emplace_back(motif.id, motif.midpointX, motif.midpointY);
    }
    EXPECT_THAT(motifs, ElementsAre(std::tuple("door:0:1:1:3:5", 1.0, 4.0), std::tuple("door:1:4:7:4:4", 5.5, 4.0)));

    std::vector<std::string> beams;
    for (const LaserPreviewCell& beam : scene.lasers(7)) {
        EXPECT_EQ(scene.sprite(beam.sprite).origin, (Origin{16, 0}));
        beams.push_back(beam.id);
    }
    EXPECT_THAT(beams, ElementsAre("laser:1:7:5:7:0", "laser:1:7:5:7:1", "laser:1:7:5:7:2"));
    EXPECT_THAT(scene.collisionColumns(1), ElementsAre(2, 3));
}

TEST(MapCanvasScene, LeavesOutWhatHasNoImageAndKeepsTheMobs)
{
    // Images whose headers pass the package's checks but whose pixels do not decode.
    const auto damaged = [](const VXMWAD& wad, std::string_view path) {
        return Bytes(std::string(wad.fileData(path)->view().substr(0, 40)));
    };
    MapLevel level = drawnLevel({"S#.,", "c.h.", "...E"});
    level.floorImagePath = WADImagePath::fromLeafName("floor.png");
    const VXMWAD wad = playablePackage(playableCampaign({level}));
    const VexmoorMapDocument document(wad.addingFiles({{"images/decal.png", damaged(wad, "images/decal.png")},
                                                       {"images/sprites.png", damaged(wad, "images/sprites.png")},
                                                       {"images/floor.png", damaged(wad, "images/floor.png")}}));
    const MapCanvasScene scene(document, onlyLevel(document));

    ASSERT_EQ(scene.tiles(0).size(), 1U);
    EXPECT_EQ(scene.tiles(0).front().placement.tileID, Identifier("wall"));
    EXPECT_FALSE(scene.floorImage());
    ASSERT_EQ(scene.entities(1).size(), 1U) << "A powerup without its image draws nothing";
    EXPECT_TRUE(scene.entities(1).front().entity.isMob());
    EXPECT_FALSE(scene.entities(1).front().sprite) << "A mob without its image still shows where it faces";
}

TEST(MapCanvasScene, DrawsMobsAbovePickupsOnOneCell)
{
    MapLevel level = drawnLevel({"S.c.", "...."});
    level.entities.edit().push_back(MapEntityPlacement::powerup("health", {2, 0}));
    level.entities.edit().push_back(MapEntityPlacement::flag({2, 0}));
    const VexmoorMapDocument document(playablePackage(playableCampaign({level})));
    const MapCanvasScene scene(document, onlyLevel(document));

    std::vector<MapEntityType> order;
    for (const PlacedEntity& placed : scene.entities(0))
        order.push_back(placed.entity.type);
    EXPECT_THAT(order, ElementsAre(MapEntityType::flag, MapEntityType::powerup, MapEntityType::mob));
}

TEST(MapCanvasScene, DrawsKeyWallsWithoutRunsWhenTheyCannotBeDerived)
{
    const auto document = documentWith({"S.....", ".DDD..", "......"});
    // Two walls on one cell, which no document admits but a level from elsewhere may hold.
    MapLevel broken = onlyLevel(document);
    broken.placements.edit().push_back({"door", 2, 1});
    const MapCanvasScene scene(document, broken);

    EXPECT_EQ(scene.keyWallFailure(), fmt::format("Failed to derive key-wall topology for level '{}': {}", broken.id,
                                                  MapKeyWallTopologyError::duplicateCell({2, 1}).what()));
    EXPECT_TRUE(scene.motifs().empty());
    for (const auto& [cell, origin] : tileSprites(scene, "door"))
        EXPECT_EQ(origin, (MapAtlasOrigin{0, 16})) << cell;
    EXPECT_EQ(tileSprites(scene, "door").size(), 4U);

    const MapCanvasScene sound(document, onlyLevel(document));
    EXPECT_FALSE(sound.keyWallFailure());
    EXPECT_TRUE(sound.isCurrent(document, onlyLevel(document)));
    EXPECT_FALSE(sound.isCurrent(document, broken));
}

TEST(MapCanvasScene, TakesALevelOfAnySize)
{
    // As a file may claim; the canvas must neither exhaust memory nor overflow its pixels.
    const auto document = documentWith({"S.#", "..#"});
    MapLevel huge = onlyLevel(document);
    huge.width = huge.height = Int{1} << 40;
    const MapCanvasScene scene(document, huge);
    EXPECT_EQ(scene.tiles(1).size(), 1U);

    const MapCanvasGeometry geometry{
        .cellSize = 256, .scale = 2, .origin = {16, 16}, .width = huge.width, .height = huge.height};
    EXPECT_GT(geometry.levelRect().width(), 1 << 28);
    EXPECT_EQ(geometry.cellsIn(QRect(0, 0, 1024, 512)), (CellBounds{{0, 0}, {1, 0}}));
    EXPECT_EQ(geometry.cellAt({16 + 512 + 1, 17}), (MapCell{1, 0}));
}

}  // namespace
}  // namespace vxm::test
