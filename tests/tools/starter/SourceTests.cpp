#include "Platform/base/Random.h"
#include "tests/support/ErrorText.h"
#include "tools/starter/LevelText.h"
#include "tools/starter/Score.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vxm::starter {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

MapLevel parse(std::string_view text)
{
    RandomGenerator ids(1);
    return parseLevel(text, ids);
}

TEST(LevelText, ALevelsLegendOverridesTheSharedOne)
{
    const MapLevel level = parse("[legend]\nc breach bulkhead\nx spawn 1 scout left, flag\n"
                                 "[map]\nS11c\nx2.X\n"
                                 "[message 2]\nOne,\ntwo.\n\nThree.\n\n");
    EXPECT_EQ(level.exitCell, (MapCell{3, 1}));
    EXPECT_EQ(level.placements.back(), (MapPlacement{"bulkhead", 3, 0, MapPlacementRole::breachPanel}));
    EXPECT_THAT(level.entities, ElementsAre(MapEntityPlacement::flag({0, 1})));
    ASSERT_EQ(level.triggers.size(), 2);
    EXPECT_THAT(level.triggers[0].cells, ElementsAre(MapCell{1, 0}, MapCell{2, 0}));
    EXPECT_THAT(level.triggers[0].action.spawns(), ElementsAre(MapTriggerSpawn{"scout", {0, 1}, MapFacing::left}));
    EXPECT_EQ(level.triggers[1].action.message(), "One, two.\n\nThree.");
}

TEST(LevelText, MistakesAreNamed)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[legend]", "Missing section: map"},
        {"[map]\n..\n...", "Row of another width: ..."},
        {"[map]\n.?", "Unknown glyph: ?"},
        {"[map]\n1", "A trigger needs either spawns or a message: 1"},
        {"[legend]\ns mob scout north\n[map]\ns", "Unknown facing: north"},
        {"[level]\npar soon", "Not a number: soon"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(test::errorText([&] { parse(text); }), message);
}

TEST(Score, BarsRepeatThroughTheirRangesAndHoldsCrossBarLines)
{
    const Score score("[all]\nv sine", "[tune]\nv 2-4 : . C4+Eb4 | - A4");
    const auto any = testing::_;
    EXPECT_THAT(score.piece(score.sections().front(), 2).notes,
                ElementsAre(FieldsAre(any, 60, 3, 2), FieldsAre(any, 63, 3, 2), FieldsAre(any, 69, 5, 1),
                            FieldsAre(any, 60, 7, 1), FieldsAre(any, 63, 7, 1)));
}

TEST(Synthesiser, ANoteRingsInTuneAcrossTheSeamOfALoop)
{
    const Voice voice{.sustain = 1};
    const AudioBuffer loop = synthesiseLoop({.notes = {{&voice, 69, 1.4, 1}}}, 2);
    ASSERT_EQ(loop.frameCount(), 2 * synthesisedFormat.sampleRate);

    int cycles = 0;
    float largestStep = 0;
    for (std::size_t index = 0; index < loop.samples.size(); index += 2) {
        const float sample = loop.samples[index];
        const float next = loop.samples[(index + 2) % loop.samples.size()];
        cycles += sample < 0 && next >= 0;
        largestStep = std::max(largestStep, std::abs(next - sample));
    }
    EXPECT_NEAR(cycles, 440 * (1 + voice.release), 2);
    EXPECT_LT(largestStep, 0.07);
}

}  // namespace
}  // namespace vxm::starter
