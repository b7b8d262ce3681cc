#include "Platform/base/Text.h"
#include "Platform/media/FontFace.h"
#include "Vexmoor_Editor/resources/WADFontInspection.h"
#include "tests/support/ErrorText.h"
#include "tests/support/PlaceholderPackages.h"

#include <gmock/gmock.h>

namespace vxm::test {
namespace {

using testing::HasSubstr;

const WADFontPath fontPath = WADFontPath::fromLeafName("a.ttf");

std::string verdict(const Bytes& font, const WADFontInspection::Texts& texts = {})
{
    return errorText([&] { return WADFontInspection::validateCoverage(font, fontPath, texts); });
}

VXMWAD packageWithFont(const Bytes& font)
{
    const VXMWAD wad = playablePackage();
    return wad.addingFiles({{wad.campaign().terminalFont.rawValue(), font}});
}

/// The placeholder font with these tables out of sight.
Bytes withoutTables(std::initializer_list<std::string_view> tags)
{
    std::string font(placeholderFont().view());
    for (const std::string_view tag : tags)
        font[font.find(tag)] = '_';
    return Bytes(font);
}

TEST(WADFontInspection, RefusesWhatIsNotACompleteTrueTypeFont)
{
    const Bytes bitmapFont(
        "STARTFONT 2.1\nFONT x\nSIZE 8 75 75\nFONTBOUNDINGBOX 1 1 0 0\nCHARS 1\nSTARTCHAR A\nENCODING 65\n"
        "SWIDTH 1 0\nDWIDTH 1 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\nENDFONT\n");
    for (const Bytes& unreadable : {Bytes(), Bytes("no font"), Bytes(placeholderFont().span().first(300))})
        EXPECT_EQ(verdict(unreadable), "WAD font 'fonts/a.ttf' is not a readable font.");
    EXPECT_EQ(verdict(bitmapFont), "WAD font 'fonts/a.ttf' is not a TrueType font.");
    EXPECT_EQ(verdict(withoutTables({"name"})), "WAD font 'fonts/a.ttf' does not provide a PostScript name.");

    EXPECT_EQ(text::characterCount(WADFontInspection::terminalCharacterSet()), 120);
    EXPECT_THAT(verdict(withoutTables({"cmap", "post"}), {{{1, "漢"}}}), HasSubstr("the fixed Terminal character set"));
}

TEST(WADFontInspection, NamesTheFirstLineThatCannotBeDrawn)
{
    const Uuid trigger{1, 2};
    EXPECT_EQ(verdict(placeholderFont(), {{{1, ""}, {2, "\r\n\n\tcafe\u0301 ░"}}}), "");
    EXPECT_EQ(verdict(placeholderFont(), {{{3, "fine\u2028\"漢\"\t\r\n☃"}}, {{1, trigger, "☃"}}}),
              R"(WAD font 'fonts/a.ttf' cannot render Level 3 briefing: "\"漢\"\t".)");
    EXPECT_EQ(verdict(placeholderFont(), {{}, {{4, trigger, "漢"}}}),
              fmt::format(R"(WAD font 'fonts/a.ttf' cannot render Level 4 manager message trigger {}: "MANAGER: 漢".)",
                          trigger));
}

TEST(PreparedTerminalFont, ASnowmanInABriefingIsRefusedByName)
{
    VXMMap campaign = smallCampaign();
    campaign.levels.append(drawnLevel({"S.E"}));
    campaign.levels.edit(1).briefingText = "Well done.\nIt is ☃ outside.";
    EXPECT_EQ(errorText([&] { return prepared(campaign); }),
              "WAD font 'fonts/Ac437_IBM_VGA_9x16.ttf' requires substitute font 'DejaVuSansMono' to render "
              "\"It is ☃ outside.\" in Level 2 briefing.");
}

TEST(PreparedTerminalFont, AScopeKeepsItsFontWhileAnotherCampaignIsPrepared)
{
    const PreparedTerminalFont first = prepared()->terminalFont;
    PreparedCampaignPtr second;
    {
        const TerminalFontScope scope(first);
        second = prepared(packageWithFont(FontFace::fallback()->bytes()));
        {
            const TerminalFontScope inner(second->terminalFont);
            EXPECT_EQ(PreparedTerminalFont::active()->postScriptName, "DejaVuSansMono");
        }
        EXPECT_EQ(PreparedTerminalFont::active(), first);
    }
    EXPECT_EQ(PreparedTerminalFont::active(), second->terminalFont);
}

TEST(PreparedTerminalFont, ANameKeepsTheBytesItWasFirstRegisteredWith)
{
    const PreparedTerminalFont first = prepared()->terminalFont;
    EXPECT_EQ(prepared(packageWithFont(Bytes(placeholderFont().span())))->terminalFont, first);

    const Bytes altered(std::string(placeholderFont().view()) + '\0');
    EXPECT_THAT(errorText([&] { return prepared(packageWithFont(altered)); }),
                HasSubstr(fmt::format("provides a different {}-byte payload", altered.size())));
    EXPECT_EQ(PreparedTerminalFont::active(), first);
}

}  // namespace
}  // namespace vxm::test
