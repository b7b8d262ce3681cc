#include "Vexmoor_Editor/editor/libraries/mobs/MobPanel.h"
#include "Vexmoor_Editor/editor/libraries/mobs/MobTile.h"
#include "Vexmoor_Editor/editor/libraries/powerups/PowerupPanel.h"
#include "tests/support/SampleCampaigns.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

std::string visibleIDs(LibraryList& list, const VXMMap& map, std::string_view search, bool unusedOnly = false,
                       LibraryOrder order = LibraryOrder::documentOrder)
{
    list.update(map, search, unusedOnly, order);
    std::string ids;
    for (const std::size_t position : list.visible())
        ids += (ids.empty() ? "" : " ") + list.entries()[position].id.str();
    return ids;
}

TEST(MobList, SearchesThePersonaAndTheNumbersAndCountsSpawnsAsUses)
{
    VXMMap map = test::sampleCampaign();
    MapMob spare = map.mobs.front();
    spare.id = "spare";
    spare.displayName = "Zed";
    spare.x = 32;
    spare.y = 16;
    spare.configuration.hitPoints = 150;
    map.mobs.edit().push_back(spare);

    LibraryList list(DefinitionFamily::mob, mobLibraryEntries);
    const std::pair<const char*, const char*> rows[] = {
        {" MOBILE\n", "scout spare"},
        {"sentry", "turret"},
        {"ordin", "scout spare"},
        {"idle", ""},
        {"2,1", "spare"},
        {"2, 1", ""},
        {"HP 1", "spare"},
        {"zed mobile", ""},
    };
    for (const auto& [search, expected] : rows)
        EXPECT_EQ(visibleIDs(list, map, search), expected) << search;
    EXPECT_EQ(visibleIDs(list, map, "", true), "spare");
    EXPECT_EQ(visibleIDs(list, map, "", false, libraryOrder(MobSortOrder::archetype)), "scout spare turret");

    map.personas.edit().front().configuration.archetype.mobile->initialState = MobInitialState::idle;
    EXPECT_EQ(visibleIDs(list, map, "idle"), "scout spare");
}

TEST(PowerupList, SearchesAndSortsByEffect)
{
    VXMMap map = test::sampleCampaign();
    auto& powerups = map.powerups.edit();
    powerups[0].effect = MapPowerupEffect::restoreHealth(25);
    powerups[1].effect = MapPowerupEffect::restoreHealth(5);

    LibraryList list(DefinitionFamily::powerup, powerupLibraryEntries);
    EXPECT_EQ(visibleIDs(list, map, "", false, libraryOrder(PowerupSortOrder::effect)), "health energy fragment");
    EXPECT_EQ(visibleIDs(list, map, "+25"), "energy");
    EXPECT_EQ(visibleIDs(list, map, "upgrade f"), "fragment");
    EXPECT_EQ(visibleIDs(list, map, "images"), "");
    EXPECT_EQ(visibleIDs(list, map, "", true), "health fragment");
}

TEST(MobTile, SummarisesTheAdjustedBehaviour)
{
    const VXMMap map = test::sampleCampaign();
    MapMob scout = *map.mob("scout");
    scout.aiModifiers.setPercentage(15, MapMobAIParameter::patrolSpeed);
    EXPECT_EQ(personaSummary(scout, map.persona("patroller")),
              "Patroller · Ordinary · Retreat Normal · Patrol 2.3 · Chase 4 · HP 3");
    EXPECT_EQ(personaSummary(*map.mob("turret"), map.persona("sentry")), "Sentry · Turret · HP 3");
    EXPECT_EQ(personaSummary(scout, map.persona("sentry")), "Persona unavailable · HP 3");
    EXPECT_EQ(personaSummary(scout, nullptr), "Persona unavailable · HP 3");
}

}  // namespace
}  // namespace vxm
