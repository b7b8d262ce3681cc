#include "Platform/base/JsonReader.h"

#include <fmt/format.h>
#include <simdjson.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <string>

namespace vxm {
namespace {

namespace dom = simdjson::dom;
using std::bit_cast;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
/// From here on, a fraction or an exponent may have been rounded to a neighbouring integer.
constexpr double firstInexactInteger = 0x1p53;

template <class Value>
std::optional<Value> read(dom::element element)
{
    Value value;
    return element.get(value) == simdjson::SUCCESS ? std::optional(value) : std::nullopt;
}

template <class Value>
Value expect(std::optional<Value> value, const char* expectation)
{
    if (!value)
        throw JsonError(expectation);
    return *value;
}

/// The length of the string literal that starts the text, quotes included.
std::size_t stringLength(std::string_view text)
{
    std::size_t index = 1;
    while (index < text.size() && text[index] != '"')
        index += text[index] == '\\' ? 2 : 1;
    return std::min(index + 1, text.size());
}

bool isOverlongInteger(std::string_view token)
{
    const std::string_view digits = token.substr(token.starts_with('-') ? 1 : 0);
    Int value = 0;
    return digits.find_first_not_of("0123456789") == std::string_view::npos &&
           std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc::result_out_of_range;
}

/// The parser refuses a whole document over one integer beyond 64 bits, but takes the same number with a fraction.
std::string withOverlongIntegersAsFractions(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        const std::size_t length = text.front() == '"' ? stringLength(text) : text.find_first_not_of("0123456789+-.eE");
        const std::string_view token = text.substr(0, std::max<std::size_t>(length, 1));
        result += token;
        if (isOverlongInteger(token))
            result += ".0";
        text.remove_prefix(token.size());
    }
    return result;
}

/// `readable` counts the bytes from the text's start on that may be read; past the text, their values do not matter.
simdjson::error_code parse(std::string_view text, std::size_t readable, dom::document& document)
{
    dom::parser parser;
    if (const simdjson::error_code error = parser.allocate(text.size(), JsonReader::maximumDepth))
        return error;
    const bool copy = readable < text.size() + simdjson::SIMDJSON_PADDING;
    return parser.parse_into_document(document, text.data(), text.size(), copy).error();
}

}  // namespace

bool JsonValue::isNull() const
{
    return bit_cast<dom::element>(handle_).is_null();
}

std::optional<bool> JsonValue::asBoolean() const
{
    return read<bool>(bit_cast<dom::element>(handle_));
}

std::optional<Int> JsonValue::asInteger() const
{
    if (const std::optional<Int> integer = read<Int>(bit_cast<dom::element>(handle_)))
        return integer;
    const std::optional<double> number = asNumber();
    if (number && std::abs(*number) < firstInexactInteger && std::trunc(*number) == *number)
        return static_cast<Int>(*number);
    return std::nullopt;
}

std::optional<std::uint64_t> JsonValue::asUnsigned() const
{
    if (const std::optional<std::uint64_t> integer = read<std::uint64_t>(bit_cast<dom::element>(handle_)))
        return integer;
    const std::optional<double> number = asNumber();
    if (number && *number >= 0 && *number < firstInexactInteger && std::trunc(*number) == *number)
        return static_cast<std::uint64_t>(*number);
    return std::nullopt;
}

std::optional<double> JsonValue::asNumber() const
{
    return read<double>(bit_cast<dom::element>(handle_));
}

std::optional<std::string_view> JsonValue::asString() const
{
    return read<std::string_view>(bit_cast<dom::element>(handle_));
}

std::optional<JsonArray> JsonValue::asArray() const
{
    const auto array = read<dom::array>(bit_cast<dom::element>(handle_));
    return array ? std::optional(JsonArray(bit_cast<Handle>(*array))) : std::nullopt;
}

std::optional<JsonObject> JsonValue::asObject() const
{
    const auto object = read<dom::object>(bit_cast<dom::element>(handle_));
    return object ? std::optional(JsonObject(bit_cast<Handle>(*object))) : std::nullopt;
}

bool JsonValue::boolean() const
{
    return expect(asBoolean(), "Expected a Boolean.");
}

Int JsonValue::integer() const
{
    return expect(asInteger(), "Expected an integer.");
}

std::uint64_t JsonValue::unsignedInteger() const
{
    return expect(asUnsigned(), "Expected an unsigned integer.");
}

double JsonValue::number() const
{
    return expect(asNumber(), "Expected a number.");
}

std::string_view JsonValue::string() const
{
    return expect(asString(), "Expected a string.");
}

JsonArray JsonValue::array() const
{
    return expect(asArray(), "Expected an array.");
}

JsonObject JsonValue::object() const
{
    return expect(asObject(), "Expected an object.");
}

JsonValue JsonArray::Iterator::operator*() const
{
    return JsonValue(bit_cast<JsonValue::Handle>(*bit_cast<dom::array::iterator>(handle_)));
}

JsonArray::Iterator& JsonArray::Iterator::operator++()
{
    handle_ = bit_cast<JsonValue::Handle>(++bit_cast<dom::array::iterator>(handle_));
    return *this;
}

JsonArray::Iterator JsonArray::begin() const
{
    return Iterator(bit_cast<JsonValue::Handle>(bit_cast<dom::array>(handle_).begin()));
}

JsonArray::Iterator JsonArray::end() const
{
    return Iterator(bit_cast<JsonValue::Handle>(bit_cast<dom::array>(handle_).end()));
}

std::size_t JsonArray::size() const
{
    // The parser's own count stops at this value.
    constexpr std::size_t saturatedCount = 0xFFFFFF;
    const std::size_t count = bit_cast<dom::array>(handle_).size();
    return count < saturatedCount ? count : static_cast<std::size_t>(std::ranges::distance(begin(), end()));
}

JsonMember JsonObject::Iterator::operator*() const
{
    const auto iterator = bit_cast<dom::object::iterator>(handle_);
    return {iterator.key(), JsonValue(bit_cast<JsonValue::Handle>(iterator.value()))};
}

JsonObject::Iterator& JsonObject::Iterator::operator++()
{
    handle_ = bit_cast<JsonValue::Handle>(++bit_cast<dom::object::iterator>(handle_));
    return *this;
}

JsonObject::Iterator JsonObject::begin() const
{
    return Iterator(bit_cast<JsonValue::Handle>(bit_cast<dom::object>(handle_).begin()));
}

JsonObject::Iterator JsonObject::end() const
{
    return Iterator(bit_cast<JsonValue::Handle>(bit_cast<dom::object>(handle_).end()));
}

std::optional<JsonValue> JsonObject::find(std::string_view key) const
{
    dom::element element;
    if (bit_cast<dom::object>(handle_).at_key(key).get(element) != simdjson::SUCCESS)
        return std::nullopt;
    return JsonValue(bit_cast<JsonValue::Handle>(element));
}

std::optional<JsonValue> JsonObject::findNonNull(std::string_view key) const
{
    const std::optional<JsonValue> value = find(key);
    return value && !value->isNull() ? value : std::nullopt;
}

JsonValue JsonObject::at(std::string_view key) const
{
    const std::optional<JsonValue> value = find(key);
    if (!value)
        throw JsonError(fmt::format("Missing key '{}'.", key));
    return *value;
}

struct JsonReader::Document {
    dom::document parsed;
};

JsonReader::JsonReader(std::string_view text) : JsonReader(text, text.size()) {}

JsonReader::JsonReader(const Bytes& data) : JsonReader(data.view(), data.capacity()) {}

JsonReader::JsonReader(std::string_view text, std::size_t readable) : document_(std::make_unique<Document>())
{
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
        readable -= byteOrderMark.size();
    }
    simdjson::error_code error = text.empty() ? simdjson::EMPTY : parse(text, readable, document_->parsed);
    if (error == simdjson::NUMBER_ERROR) {
        const std::string widened = withOverlongIntegersAsFractions(text);
        error = parse(widened, widened.size(), document_->parsed);
    }
    if (error != simdjson::SUCCESS)
        throw JsonError("The data is not valid JSON.");
}

JsonReader::JsonReader(JsonReader&&) noexcept = default;
JsonReader& JsonReader::operator=(JsonReader&&) noexcept = default;
JsonReader::~JsonReader() = default;

JsonValue JsonReader::root() const&
{
    return JsonValue(bit_cast<JsonValue::Handle>(document_->parsed.root()));
}

}  // namespace vxm
