#include "Platform/base/JsonReader.h"
#include "Platform/base/JsonWriter.h"

#include <gtest/gtest.h>

namespace vxm {
namespace {

TEST(JsonReader, ReadsIntegersExactlyAndCoercesNothing)
{
    const std::pair<const char*, std::optional<Int>> cases[] = {
        {"9223372036854775807", intMax},
        {"-9223372036854775808", intMin},
        {"2.0", 2},
        {"1e2", 100},
        {"2.5", {}},
        {"9223372036854775808", {}},
        {"-9223372036854775809", {}},
        {"9007199254740993.0", {}},
        {"\"5\"", {}},
        {"true", {}},
        {"null", {}},
    };
    for (const auto& [json, expected] : cases) {
        const JsonReader reader(json);
        EXPECT_EQ(reader.root().asInteger(), expected) << json;
    }
    const JsonReader one("1");
    EXPECT_THROW(one.root().boolean(), JsonError);
    EXPECT_THROW(one.root().string(), JsonError);
}

TEST(JsonReader, TakesIntegersBeyondSixtyFourBitsAsNumbers)
{
    const JsonReader reader(R"({"a\"100000000000000000000": 100000000000000000000, "b": 0.100000000000000000000})");
    const JsonValue value = reader.root().object().at("a\"100000000000000000000");
    EXPECT_EQ(value.number(), 1e20);
    EXPECT_FALSE(value.asInteger());
    EXPECT_EQ(reader.root().object().at("b").number(), 0.1);
}

TEST(JsonReader, KeepsDocumentOrderAndCountsNullAsPresent)
{
    const JsonReader reader("\xEF\xBB\xBF{\"z\": null, \"a\": [1, [2], 3]}");
    const JsonObject object = reader.root().object();
    std::string keys;
    for (const JsonMember member : object)
        keys += member.key;
    EXPECT_EQ(keys, "za");
    EXPECT_TRUE(object.contains("z"));
    EXPECT_FALSE(object.findNonNull("z"));
    EXPECT_EQ(object.at("a").array().size(), 3U);
    EXPECT_THROW(object.at("b"), JsonError);
}

TEST(JsonReader, RefusesWhatIsNotJson)
{
    const std::string tooDeep = std::string(600, '[') + std::string(600, ']');
    const std::string cases[] = {"", " ", "{", "{} {}", "[1,]", "[01]", "[1e999]", "\"\xFF\"", R"("\ud800")", tooDeep};
    for (const std::string& json : cases)
        EXPECT_THROW(JsonReader{json}, JsonError) << json;
}

/// Bytes whose room past the text holds `tail`, as a file read with room for the parser to read ahead.
Bytes withRoomAfter(std::string_view text, std::string_view tail)
{
    std::string contents = std::string(text) + std::string(tail) + std::string(100, '9');
    contents.resize(text.size());
    return Bytes(std::move(contents));
}

TEST(JsonReader, ReadsBytesInPlaceWithoutLookingPastTheText)
{
    const Bytes list = withRoomAfter("\xEF\xBB\xBF[12, \"a\"]", "34, \"b\"]");
    ASSERT_GE(list.capacity(), list.size() + 64);
    const JsonReader reader(list);
    const JsonArray elements = reader.root().array();
    ASSERT_EQ(elements.size(), 2U);
    EXPECT_EQ((*elements.begin()).integer(), 12);

    const JsonReader number(withRoomAfter("12", "34"));
    EXPECT_EQ(number.root().integer(), 12);
    EXPECT_THROW(JsonReader(withRoomAfter("\"ab", "c\"")), JsonError);
    EXPECT_THROW(JsonReader(withRoomAfter("[1, 2", "]")), JsonError);
    const JsonReader overlong(withRoomAfter("[100000000000000000000]", ""));
    EXPECT_EQ((*overlong.root().array().begin()).number(), 1e20);
}

std::string writeUnsorted(JsonWriter::Layout layout)
{
    JsonWriter writer(layout);
    writer.object([&] {
        writer.key("text").string("a/b \"\u00E9\"\n\x01\xFF");
        writer.key("numbers").array(std::array{30.0, 0.1, -0.0, 1e100}, [&](double number) { writer.number(number); });
        writer.key("nested").object([&] {
            writer.key("b").null();
            writer.key("a").object([] {});
        });
    });
    return writer.take();
}

TEST(JsonWriter, SortsKeysAtEveryDepth)
{
    EXPECT_EQ(writeUnsorted(JsonWriter::Layout::pretty), R"({
  "nested" : {
    "a" : {},
    "b" : null
  },
  "numbers" : [
    30,
    0.1,
    0,
    1e+100
  ],
  "text" : "a\/b \"é\"\n\u0001�"
})");
    EXPECT_EQ(writeUnsorted(JsonWriter::Layout::compact),
              R"({"nested":{"a":{},"b":null},"numbers":[30,0.1,0,1e+100],"text":"a\/b \"é\"\n\u0001�"})");
}

}  // namespace
}  // namespace vxm
