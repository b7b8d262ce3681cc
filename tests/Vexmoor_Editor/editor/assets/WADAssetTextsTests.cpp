#include "Vexmoor_Editor/editor/assets/WADAssetTexts.h"

#include <QLocale>

#include <gmock/gmock.h>

namespace vxm {
namespace {

TEST(WADAssetTexts, SizesAreDecimalAndRoundedWithinTheirUnit)
{
    const std::vector<std::pair<Int, std::string>> cases{
        {0, "Zero bytes"},     {1, "1 byte"},         {999, "999 bytes"},    {1000, "1 KB"},
        {1499, "1 KB"},        {1500, "2 KB"},        {999'499, "999 KB"},   {999'500, "1 MB"},
        {1'250'000, "1.3 MB"}, {12'000'000, "12 MB"}, {999'950'000, "1 GB"}, {1'234'567'890, "1.23 GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(formattedByteCount(bytes), text) << bytes;
}

TEST(WADAssetTexts, KindLinesSummariesAndStatusesFollowTheItem)
{
    WADAssetNavigatorItem image{{"images/floor.png", WADAssetCategory::images, "floor.png", 2048}, true, 0, 0, false};
    EXPECT_EQ(fileKindLine(image), "PNG image \u00B7 2 KB");
    EXPECT_EQ(usageSummary(image, 0), "Unused");
    EXPECT_EQ(usageSummary(image, 1), "Used in 1 place");
    EXPECT_EQ(usageSummary(image, 4), "Used in 4 places");
    EXPECT_EQ(rowStatus(image).text, "Unused");

    // The status tests the direct references, and counts all uses.
    image.usageReferenceCount = 3;
    EXPECT_EQ(rowStatus(image).text, "Unused");
    image.directReferenceCount = 1;
    EXPECT_EQ(rowStatus(image).text, "3");
    EXPECT_EQ(rowStatus(image).help, "3 uses");
    // Shown as a count of the user's locale, so that a floor used all over a campaign reads well.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    image.usageReferenceCount = 12'345;
    EXPECT_EQ(rowStatus(image).text, "12,345");
    QLocale::setDefault(previous);
    image.usageReferenceCount = 3;

    WADAssetNavigatorItem runtime = image;
    runtime.isRuntimeRequired = true;
    EXPECT_EQ(usageSummary(runtime, 0), "Required by the game runtime");
    EXPECT_EQ(rowStatus(runtime).kind, WADAssetRowStatus::Kind::runtimeRequired);
    runtime.isPresent = false;
    EXPECT_EQ(fileKindLine(runtime), "Missing required file");
    EXPECT_EQ(rowStatus(runtime).kind, WADAssetRowStatus::Kind::missing);

    const WADAssetNavigatorItem sound{
        {"sfx/hit.m4a", WADAssetCategory::soundEffects, "hit.m4a", 12}, true, 1, 1, false};
    EXPECT_EQ(fileKindLine(sound), "M4A sound effect \u00B7 12 bytes");
    EXPECT_EQ(missingFilesHelp(1), "1 missing required file");
    EXPECT_EQ(missingFilesHelp(2), "2 missing required files");
}

TEST(WADAssetTexts, ReferencesAreGroupedByWhereTheUseLives)
{
    const MapAssetUsage definition{.id = "tile", .kind = MapAssetUsageKind::tileDefinition, .definitionID = "wall"};
    MapAssetUsage placement{.id = "cell", .kind = MapAssetUsageKind::tilePlacement, .levelID = Uuid::random()};
    const std::vector<WADAssetReference> references{
        {"a", "Level 1", "Tile at 1,1", "square.grid.3x3.fill", placement},
        {"b", "Wall", "", "square.grid.3x3", definition},
        {"c", "Menu Music", "", "music.note"},
        {"d", "Level 1", "Tile at 2,1", "square.grid.3x3.fill", placement},
    };
    const WADAssetReferenceGroups groups = groupedReferences(references);
    EXPECT_EQ(groups.count(), 4u);
    ASSERT_EQ(groups.levels.size(), 2u);
    EXPECT_EQ(groups.levels[1].id, "d");
    EXPECT_EQ(groups.library.front().id, "b");
    EXPECT_EQ(groups.runtime.front().id, "c");
}

}  // namespace
}  // namespace vxm
