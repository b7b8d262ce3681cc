#include "Vexmoor_Editor/frontend/menus/records/CampaignRecordTexts.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/runtime/rules/CampaignClock.h"

#include <fmt/format.h>

namespace vxm {
namespace {

using Summary = CampaignSlotSummary;

/// The texts that depend on a record's status alone.
struct StatusWords {
    std::string row;
    std::string title;
    std::string status;
    std::string heading;
    std::string primaryAction;
};

StatusWords words(const Summary::NewGame&, CampaignSlotPlatform)
{
    return {"UNASSIGNED", "UNASSIGNED", "AWAITING OPERATOR", "NO CHECKPOINT DATA", "BEGIN CAMPAIGN"};
}

StatusWords words(const Summary::Ready& ready, CampaignSlotPlatform)
{
    const Int level = ready.levelNumber;
    if (ready.hasUpgradePoints) {
        return {fmt::format("UPGRADES  L{:02}", level), "UPGRADE READY",
                fmt::format("UPGRADE CREDIT AVAILABLE // LEVEL {:02}", level),
                fmt::format("UPGRADE READY    LEVEL {:02}", level), "CONTINUE UPGRADES"};
    }
    return {fmt::format("ACTIVE  L{:02}", level), "LINK ACTIVE", fmt::format("READY TO DEPLOY // LEVEL {:02}", level),
            fmt::format("NEXT OPERATION   LEVEL {:02}", level), "RESUME DEPLOYMENT"};
}

StatusWords words(const Summary::PostCompletion& report, CampaignSlotPlatform)
{
    const auto& [level, next] = report;
    return {fmt::format("DEBRIEF  L{:02}", level), "REPORT PENDING",
            next ? fmt::format("LEVEL {:02} REPORT // NEXT LEVEL {:02}", level, *next)
                 : fmt::format("LEVEL {:02} FINAL REPORT", level),
            next ? fmt::format("NEXT OPERATION   LEVEL {:02}", *next) : "NEXT OPERATION   FINAL REPORT",
            "CONTINUE DEBRIEF"};
}

StatusWords words(const Summary::Completed& completed, CampaignSlotPlatform platform)
{
    return {platform == CampaignSlotPlatform::touch ? "COMPLETE" : "CAMPAIGN COMPLETE", "ARCHIVE SEALED",
            fmt::format("CAMPAIGN COMPLETE // FINAL LEVEL {:02}", completed.levelNumber),
            fmt::format("CAMPAIGN COMPLETE LEVEL {:02}", completed.levelNumber), ""};
}

std::array<std::string, CampaignRecordTexts::detailCount> detailLines(const std::string& heading,
                                                                      const Summary& summary)
{
    if (!summary.progression) {
        return {heading,
                "COMBAT PLATFORM  VX-M",
                "UPGRADES         --",
                "UPGRADE CREDIT   --",
                "FRAGMENTS        --",
                "STATUS           STANDBY"};
    }

    using enum UpgradeTrack;
    const CampaignProgression& held = *summary.progression;
    const auto tier = [&](UpgradeTrack track) { return highestTier(held.ownedUpgrades, track); };
    return {heading,
            fmt::format("HULL   DUR {:02}    ENERGY {:02}", tier(durability), tier(energy)),
            fmt::format("WEAPON DAMAGE {:02} RATE {:02}", tier(damage), tier(fireRate)),
            fmt::format("DRIVE  SPEED {:02}  RADAR {:02}", tier(driveSpeed), tier(radar)),
            fmt::format("SYSTEM SHIELD {:02} AIM {:02}", tier(shield), tier(autoAim)),
            fmt::format("UPGRADE PTS {:02}  FRAG {:02}/03", held.upgradePoints, held.upgradeFragmentCount)};
}

}  // namespace

CampaignRecordTexts CampaignRecordTexts::make(const CampaignSlotSummary& summary, CampaignSlotPlatform platform)
{
    if (std::holds_alternative<Summary::NewGame>(summary.status))
        require(!summary.progression, "Unassigned campaign records cannot contain checkpoint data");
    else
        require(summary.progression.has_value(), "Assigned campaign records require progression");

    const StatusWords said = std::visit([&](const auto& status) { return words(status, platform); }, summary.status);
    const Int number = summary.index + 1;
    const std::string clock =
        summary.progression ? "  " + CampaignClock::format(0, summary.progression->campaignElapsedTime) : "";
    return {.row = fmt::format("{:02}  {}{}", number, said.row, clock),
            .title = fmt::format("RECORD {:02} // {}", number, said.title),
            .status = said.status,
            .details = detailLines(said.heading, summary),
            .primaryAction = said.primaryAction};
}

}  // namespace vxm
