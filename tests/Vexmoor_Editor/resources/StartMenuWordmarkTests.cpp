#include "Vexmoor_Editor/resources/StartMenuWordmark.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

TEST(StartMenuWordmark, ReportsTheFirstRuleThatIsBroken)
{
    struct Case {
        std::vector<std::string> rows;
        StartMenuWordmark::BrightColumnBounds range;
        std::string ending;
    };
    const Case cases[] = {
        {{"#"}, {5, 2}, "bright range lower bound 5 exceeds upper bound 2"},
        {{}, {0, 1}, "received widths []"},
        {{"", ""}, {0, 1}, "received widths [0]"},
        {{"███", "#"}, {0, 1}, "received widths [1, 3]"},
        {{"██"}, {1, 1}, "bright range 1..<1 is empty or exceeds row width 2"},
        {{"██"}, {-1, 1}, "bright range -1..<1 is empty or exceeds row width 2"},
        {{"#█"}, {0, 3}, "bright range 0..<3 is empty or exceeds row width 2"},
        {{"#\"█\u0301"}, {0, 3}, "unaudited glyphs: [\"\\\"\", \"#\", \"█\u0301\"]"},
        {{"█", " "}, {0, 1}, "rows are not trimmed to their ink bounds"},
        {{" █"}, {1, 2}, "rows are not trimmed to their ink bounds"},
        {{"██"}, {1, 2}, "bright range 1..<2 does not sit on its own ink"},
        {{"█ █"}, {0, 2}, "bright range 0..<2 does not sit on its own ink"},
    };
    for (const Case& bad : cases)
        EXPECT_THAT(errorText([&] { return StartMenuWordmark(bad.rows, bad.range); }), testing::EndsWith(bad.ending));
    EXPECT_NO_THROW(StartMenuWordmark({"█  ▀", "    ", "  ▄ "}, {2, 3}));
}

TEST(StartMenuWordmark, LoadingNamesTheFile)
{
    const std::string path(StartMenuWordmark::resourcePath);
    const VXMWAD wad = playablePackage();
    EXPECT_EQ(errorText([&] { return prepared(wad.removingEntries({path})); }),
              "VXM WAD 'Campaign.vxmwad' is missing required resource 'ui/start-menu-wordmark.json'");
    for (const char* json : {"", "[]", R"({"rows": ["█"]})",
                             R"({"rows": [" "], "brightColumnRange": {"lowerBound": 0, "upperBound": 1}})"}) {
        EXPECT_THAT(errorText([&] {
                        return prepared(wad.addingFiles({{path, Bytes(json)}}));
                    }),
                    testing::StartsWith("VXM WAD wordmark 'ui/start-menu-wordmark.json' is invalid: "));
    }
}

TEST(StartMenuWordmark, StagesSharpenIntoTheRow)
{
    const auto stages = StartMenuWordmark({"█▀▄ █"}, {4, 5}).makeWordmarkStageTextures().at(0);
    const auto picture = [&](int stage) {
        const std::pair<Pixel, char> legend[] = {
            {{}, ' '}, {{18, 89, 18, 89}, '.'}, {{51, 255, 51, 255}, 'o'}, {{204, 255, 204, 255}, '#'}};
        std::string drawn;
        for (const Pixel pixel : stages[stage - 1]->image()->pixels()) {
            for (const auto& [color, symbol] : legend)
                drawn.append(color == pixel, symbol);
        }
        return drawn.insert(5, "|");
    };
    EXPECT_EQ(picture(1), ". . .|     ");
    EXPECT_EQ(picture(2), "o o o| o   ");
    EXPECT_EQ(picture(3), "ooo o|o o o");
    EXPECT_EQ(picture(4), "oo  #|o o #");
}

}  // namespace
}  // namespace vxm::test
