#include "Platform/base/Identifier.h"
#include "Platform/base/Text.h"

#include <gmock/gmock.h>

namespace vxm {
namespace {

using testing::ElementsAre;

constexpr std::string_view composedCafe = "Caf\u00E9";
constexpr std::string_view decomposedCafe = "Cafe\u0301";

TEST(Text, ComparesByCanonicalEquivalence)
{
    EXPECT_TRUE(text::equal(composedCafe, decomposedCafe));
    EXPECT_TRUE(text::equal("K", "\u212A"));
    EXPECT_FALSE(text::equal("Cafe", decomposedCafe));
    EXPECT_TRUE(text::compare("Caff", decomposedCafe) < 0);
}

TEST(Text, IdentifiersKeepTheirSpellingAndCompareComposed)
{
    const Identifier composed(composedCafe);
    const Identifier decomposed(decomposedCafe);
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(composed.hash(), decomposed.hash());
    EXPECT_EQ(decomposed.str(), decomposedCafe);
    EXPECT_LT(Identifier("Caff"), decomposed);
    EXPECT_EQ(Identifier(""), Identifier());
}

TEST(Text, NaturalOrderAndItsKeysAgree)
{
    const std::vector<std::string> ordered{"apple", "Éclair", "Tile 2", "tile 10", "Tile 10", "Zinc"};
    for (std::size_t index = 1; index < ordered.size(); ++index) {
        EXPECT_TRUE(text::naturalCompare(ordered[index - 1], ordered[index]) < 0) << ordered[index];
        EXPECT_LT(text::naturalSortKey(ordered[index - 1]), text::naturalSortKey(ordered[index]));
    }
}

TEST(Text, SearchIgnoresCaseButNotAccents)
{
    EXPECT_TRUE(text::containsIgnoringCase(decomposedCafe, "CAF\u00C9"));
    EXPECT_FALSE(text::containsIgnoringCase(decomposedCafe, "cafe"));
    EXPECT_FALSE(text::containsIgnoringCase("q\u0301", "q"));
}

TEST(Text, SplitsIntoCharactersAndTrimsUnicodeSpace)
{
    EXPECT_THAT(text::characters("e\u0301\r\n\U0001F1F8\U0001F1EA!"),
                ElementsAre("e\u0301", "\r\n", "\U0001F1F8\U0001F1EA", "!"));
    EXPECT_EQ(text::trimmed("\u00A0\n a b\u2028"), "a b");
    EXPECT_TRUE(text::containsControl("a\u200Db"));
    EXPECT_FALSE(text::isValidUtf8("\xED\xA0\x80"));
}

TEST(Text, ParsesWholeNumbersOnly)
{
    EXPECT_EQ(text::parseInt("+12"), 12);
    for (const char* bad : {"", " 1", "1.0", "+-1", "9223372036854775808"})
        EXPECT_EQ(text::parseInt(bad), std::nullopt) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e999"})
        EXPECT_EQ(text::parseDouble(bad), std::nullopt) << bad;
    EXPECT_EQ(text::describe(-3), "-3.0");
    EXPECT_EQ(text::describe(0.1), "0.1");
}

}  // namespace
}  // namespace vxm
