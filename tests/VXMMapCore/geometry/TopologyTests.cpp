#include "VXMMapCore/geometry/LaserFieldState.h"
#include "VXMMapCore/geometry/LevelReachability.h"
#include "VXMMapCore/geometry/MapAutotile.h"
#include "VXMMapCore/geometry/MapKeyWallAtlas.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlayableCampaigns.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using test::drawnLevel;
using testing::ElementsAre;
using testing::IsEmpty;
using Cells = std::set<MapCell>;

const SharedList<MapTile>& tiles()
{
    static const SharedList<MapTile> list = test::playableCampaign({}).tiles;
    return list;
}

TEST(Autotile, LinksToEdgeNeighboursOfTheSameTile)
{
    const MapLevel level = drawnLevel({".#,#", "#B#.", ".#.."});
    const MapAutotileResolver resolver(level.placements);
    const std::pair<MapCell, MapAtlasOrigin> cases[]{{{1, 1}, {32, 16}},         {{1, 0}, {0, 0}},   {{1, 2}, {0, 32}},
                                                     {{0, 1}, {16, 48}},         {{2, 1}, {48, 48}}, {{3, 0}, {0, 48}},
                                                     {{intMax, intMin}, {0, 48}}};
    for (const auto& [cell, origin] : cases)
        EXPECT_EQ(resolver.connections({"wall", cell.x, cell.y}).atlasOrigin(), origin);
    EXPECT_EQ(MapAtlas::normalizedRect(0, 0, 16, 64, 64), (Rect{0, 0.75, 0.25, 0.25}));

    const MapPlacement repainted[]{{"wall", 1, 0}, {"decal", 1, 0}};
    EXPECT_EQ(MapAutotileResolver(repainted).connections({"wall", 0, 0}).rawValue, 0);
}

TEST(KeyWalls, GroupIntoOrderedRunsAndMalformedRegions)
{
    const auto topology = keyWallTopology(drawnLevel({
                                              "GDDD..D.",
                                              "G...D.DD",
                                              "..DD....",
                                              "..DD....",
                                          }),
                                          tiles());

    using enum MapKeyWallOrientation;
    EXPECT_THAT(topology.runs(), ElementsAre(MapKeyWallRun{"door", 0, vertical, 4, 4, 1, 1},
                                             MapKeyWallRun{"door", 0, horizontal, 1, 3, 0, 0},
                                             MapKeyWallRun{"gate", 1, vertical, 0, 0, 0, 1}));
    EXPECT_THAT(topology.malformedRegions(),
                ElementsAre(MapKeyWallMalformedRegion{"door", {{6, 0}, {6, 1}, {7, 1}}},
                            MapKeyWallMalformedRegion{"door", {{2, 2}, {3, 2}, {2, 3}, {3, 3}}}));
    EXPECT_FALSE(topology.runContaining({"door", {6, 0}}));
    EXPECT_FALSE(topology.runContaining({"gate", {1, 0}}));
    EXPECT_EQ(topology.runs()[0].role({4, 1}), MapKeyWallCellRole::singleton);
    EXPECT_EQ(topology.runs()[2].midpointY(), 0.5);

    const MapKeyWallRun& run = *topology.runContaining({"door", {2, 0}});
    std::vector<MapAtlasOrigin> sprites;
    for (const MapCell cell : run.cells())
        sprites.push_back(MapKeyWallAtlas::spriteOrigin(run.role(cell), run.orientation));
    EXPECT_EQ(sprites, (std::vector<MapAtlasOrigin>{{16, 48}, {32, 48}, {48, 48}}));
    EXPECT_EQ(MapKeyWallAtlas::hudSpriteOrigin(6), (MapAtlasOrigin{32, 16}));
}

TEST(KeyWalls, RefuseAmbiguousInputAndSurviveTheIntegerLimits)
{
    const auto error = [](std::vector<MapKeyWallCell> cells, std::vector<Identifier> types) {
        return test::errorText([&] { return MapKeyWallTopology(cells, types); });
    };
    EXPECT_EQ(error({{"c", {0, 0}}}, {"a", "b", "a"}), "duplicateTypeID(a)");
    EXPECT_EQ(error({{"c", {0, 0}}}, {"a"}), "unknownTypeID(c)");
    EXPECT_EQ(error({{"a", {1, 2}}, {"b", {1, 2}}}, {"a", "b"}), "duplicateCell(1,2)");

    const MapKeyWallCell extremes[]{{"a", {intMax, 0}}, {"a", {intMin, 0}}};
    EXPECT_EQ(MapKeyWallTopology(extremes, std::array{Identifier("a")}).runs().size(), 2U);
}

TEST(Lasers, PairEndpointsThatFaceEachOtherWithinReach)
{
    const std::pair<std::string_view, std::size_t> interiorCounts[]{{"L...L", 3},
                                                                    {"L.,.L", 3},
                                                                    {"L.#.L", 0},
                                                                    {"L.D.L", 0},
                                                                    {"LL.L", 1},
                                                                    {"L..............L", 14},
                                                                    {"L...............L", 0}};
    for (const auto& [row, count] : interiorCounts) {
        const MapLaserTopology topology(drawnLevel({row}), tiles());
        EXPECT_EQ(LaserFieldState(topology).blockedCells(topology).size(), count) << row;
    }

    MapLevel level = drawnLevel({"L.L.L"});
    std::vector<MapTile> twoLasers = tiles();
    twoLasers.push_back(twoLasers[2]);
    twoLasers.back().id = level.placements.edit()[1].tileID = "other";
    EXPECT_THAT(MapLaserTopology(level, twoLasers).connections, IsEmpty());
    EXPECT_EQ(MapLaserTopology(drawnLevel({"L.#.L"}), tiles(), {}).connections.size(), 1U);
}

TEST(Lasers, AShotEndpointDarkensItsBeamsUntilItIsRestored)
{
    const MapLaserTopology topology(drawnLevel({"..L..", ".....", "L.L.L", ".....", "..L.."}), tiles());
    const MapLaserEndpoint top{"laser", {2, 0}};
    const auto& beams = topology.connectionsByEndpoint.at({"laser", {2, 2}});
    std::vector<MapCell> interiors;
    for (const MapLaserConnection& beam : beams)
        interiors.push_back(beam.interiorCells.at(0));
    EXPECT_EQ(interiors, (std::vector<MapCell>{{2, 1}, {1, 2}, {3, 2}, {2, 3}}));

    LaserFieldState state(topology);
    state.disrupt(top);
    state.advance(3);
    state.disrupt(top);
    state.advance(4.25);
    EXPECT_EQ(state.phase(beams[0]), LaserConnectionPhase::absent());
    state.advance(0.5);
    EXPECT_EQ(state.phase(beams[0]), LaserConnectionPhase::restoring(0.5));
    EXPECT_EQ(state.blockedCells(topology), (Cells{{1, 2}, {3, 2}, {2, 3}}));
    EXPECT_EQ(LaserFieldState::carrying(state, topology, topology), state);
    state.advance(1);
    EXPECT_EQ(state, LaserFieldState(topology));
}

TEST(Reachability, PassesOpeningWallsAlwaysAndPanelsOnlyWhenOpen)
{
    const MapLevel level = drawnLevel({"SDG.BB.#B", "####...##", "...#.####"});
    const auto reach = breachPanelReachability(level, LevelTerrain(level, TileIndex(tiles())));
    EXPECT_EQ(reach.withPanelsClosed.cells(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(reach.withPanelsOpen.cells().size(), 11U);
    EXPECT_THAT(reach.unreachablePanels, ElementsAre(MapCell{8, 0}));

    const MapLevel row = drawnLevel({"#BDGL,"});
    EXPECT_EQ(collidableCellIndices(row, tiles()), (std::set<Int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(permanentlyCollidableCells(row, tiles()), (Cells{{0, 0}, {4, 0}}));
}

}  // namespace
}  // namespace vxm
