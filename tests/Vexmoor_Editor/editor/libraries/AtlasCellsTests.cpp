#include "Vexmoor_Editor/editor/libraries/common/AtlasCells.h"
#include "tests/support/SampleCampaigns.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::ElementsAre;
using Cell = AtlasCellCoordinate;

TEST(AtlasCells, ListsCompleteCellsRowByRow)
{
    const AtlasCells cells(MapImageDimensions{40, 36});
    EXPECT_THAT(cells.all(), ElementsAre(Cell{0, 0}, Cell{16, 0}, Cell{0, 16}, Cell{16, 16}));
    EXPECT_EQ(cells.indexOf({0, 16}), 2u);
    for (const Cell outside : {Cell{32, 0}, Cell{0, 32}, Cell{5, 0}, Cell{-16, 0}})
        EXPECT_FALSE(cells.indexOf(outside));
    EXPECT_THAT(AtlasCells(MapImageDimensions{64, 48}, 32).all(), ElementsAre(Cell{0, 0}, Cell{32, 0}));
}

TEST(AtlasCells, HasNoneForAnUnknownTinyOrOversizedImage)
{
    EXPECT_TRUE(AtlasCells(std::nullopt).empty());
    for (const MapImageDimensions image : {MapImageDimensions{15, 64}, {8193, 16}, {16, 8193}, {INT32_MAX, INT32_MAX}})
        EXPECT_TRUE(AtlasCells(image).empty()) << image.width;
    EXPECT_EQ(AtlasCells(MapImageDimensions{8192, 8192}).size(), 512u * 512u);
}

TEST(AtlasCells, OnlyStaticTilesOnCellsOfTheSameImageUseThem)
{
    const auto image = WADImagePath::fromLeafName("gate.png");
    VXMMap map = test::sampleCampaign();
    map.tiles.edit().push_back({"a", "A", image, MapTileSource::staticTile(16, 0)});
    map.tiles.edit().push_back({"b", "B", image, MapTileSource::staticTile(3, 0)});

    const AtlasCells cells(MapImageDimensions{48, 16});
    EXPECT_THAT(cells.usedByTiles(map, image), ElementsAre(Cell{16, 0}));
    EXPECT_THAT(cells.allExcept(cells.usedByTiles(map, image)), ElementsAre(Cell{0, 0}, Cell{32, 0}));
}

}  // namespace
}  // namespace vxm
