#include "VXMMapCore/codec/FieldReader.h"

#include "Platform/base/Utility.h"

#include <fmt/format.h>

namespace vxm {
namespace {

constexpr std::string_view stringExpectation = "Expected a string.";

}  // namespace

void FieldReader::fail(std::string_view field, std::string_view message) const
{
    throw makeError_(subject_.text(), fmt::format("{}{}", fieldPrefix_, field), message);
}

std::string_view FieldReader::string(std::string_view key) const
{
    return required(key, stringExpectation, &JsonValue::string);
}

std::optional<std::string> FieldReader::optionalString(std::string_view key) const
{
    return optional(key, stringExpectation, [](JsonValue value) { return std::string(value.string()); });
}

Int FieldReader::integer(std::string_view key) const
{
    return required(key, "Expected an integer.", &JsonValue::integer);
}

double FieldReader::number(std::string_view key) const
{
    return required(key, "Expected a number.", &JsonValue::number);
}

bool FieldReader::boolean(std::string_view key) const
{
    return required(key, "Expected a Boolean.", &JsonValue::boolean);
}

Uuid FieldReader::uuid(std::string_view key) const
{
    return required(key, uuidExpectation, decodeUuid);
}

WADImagePath FieldReader::imagePath(std::string_view key) const
{
    return required(key, WADImagePath::expectation, decodePath<WADImagePath>);
}

std::vector<std::string_view> FieldReader::unknownKeys(std::span<const std::string_view> acceptedKeys) const
{
    std::vector<std::string_view> keys;
    for (const JsonMember member : object_) {
        if (!vxm::contains(acceptedKeys, member.key))
            keys.push_back(member.key);
    }
    return keys;
}

JsonValue FieldReader::valueAt(std::string_view key) const
{
    const std::optional<JsonValue> value = object_.find(key);
    if (!value)
        fail(key, "Missing required field.");
    return *value;
}

void FieldReader::failUnknownWord(std::string_view text, std::string_view key, std::string_view noun,
                                  std::string_view hint) const
{
    fail(key, fmt::format("Unknown {} '{}'.{}{}", noun, text, hint.empty() ? "" : " ", hint));
}

}  // namespace vxm
