#include "Platform/base/JsonWriter.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace vxm {
namespace {

constexpr std::size_t indentWidth = 2;

/// Bytes that a string literal takes as they are, without a look at their neighbours.
constexpr auto plainBytes = [] {
    std::array<bool, 256> isPlain{};
    for (std::size_t byte = ' '; byte < 0x80; ++byte)
        isPlain[byte] = byte != '"' && byte != '\\' && byte != '/';
    return isPlain;
}();

/// Empty for a byte without a two-character escape.
std::string_view shortEscape(char byte)
{
    switch (byte) {
    case '"': return R"(\")";
    case '\\': return R"(\\)";
    case '/': return R"(\/)";
    case '\b': return R"(\b)";
    case '\f': return R"(\f)";
    case '\n': return R"(\n)";
    case '\r': return R"(\r)";
    case '\t': return R"(\t)";
    default: return {};
    }
}

}  // namespace

// The buffer is kept longer than the text, so that adding to the text is one comparison and a copy.
inline char* JsonWriter::extend(std::size_t byteCount)
{
    if (length_ + byteCount > buffer_.size()) [[unlikely]]
        reserve(2 * (length_ + byteCount));
    return buffer_.data() + std::exchange(length_, length_ + byteCount);
}

inline void JsonWriter::append(std::string_view text)
{
    text.copy(extend(text.size()), text.size());
}

inline void JsonWriter::breakLine()
{
    if (layout_ == Layout::compact)
        return;
    const std::size_t indent = indentWidth * containers_.size();
    char* line = extend(1 + indent);
    *line = '\n';
    std::fill_n(line + 1, indent, ' ');
}

inline void JsonWriter::beginEntry()
{
    if (!std::exchange(containers_.back().isEmpty, false))
        append(",");
    breakLine();
}

inline void JsonWriter::beginValue()
{
    if (std::exchange(expectsMemberValue_, false) || containers_.empty())
        return;
    require(!containers_.back().isObject, "A value inside a JSON object needs a key");
    beginEntry();
}

inline void JsonWriter::appendQuoted(std::string_view text)
{
    char* output = extend(text.size() + 2);
    bool isPlain = true;
    *output++ = '"';
    for (const char byte : text) {
        isPlain &= plainBytes[static_cast<unsigned char>(byte)];
        *output++ = byte;
    }
    *output = '"';
    if (!isPlain) [[unlikely]] {
        length_ -= text.size() + 2;
        if (text::isValidUtf8(text))
            appendEscaped(text);
        else
            appendEscaped(text::fromScalars(text::scalars(text)));
    }
}

void JsonWriter::appendEscaped(std::string_view text)
{
    append("\"");
    for (const char byte : text) {
        if (const std::string_view escape = shortEscape(byte); !escape.empty())
            append(escape);
        else if (static_cast<unsigned char>(byte) < ' ')
            append(fmt::format("\\u{:04x}", static_cast<int>(byte)));
        else
            *extend(1) = byte;
    }
    append("\"");
}

void JsonWriter::reserve(std::size_t byteCount)
{
    if (byteCount > buffer_.size())
        buffer_.resize(byteCount);
}

void JsonWriter::null()
{
    beginValue();
    append("null");
}

void JsonWriter::boolean(bool value)
{
    beginValue();
    append(value ? "true" : "false");
}

void JsonWriter::integer(Int value)
{
    beginValue();
    const fmt::format_int digits(value);
    append({digits.data(), digits.size()});
}

void JsonWriter::unsignedInteger(std::uint64_t value)
{
    beginValue();
    const fmt::format_int digits(value);
    append({digits.data(), digits.size()});
}

void JsonWriter::checkNumber(double value)
{
    if (!std::isfinite(value))
        throw JsonError("A number that is not finite cannot be written as JSON.");
}

void JsonWriter::number(double value)
{
    checkNumber(value);
    beginValue();
    // Negative zero equals zero, so it has to give the same bytes.
    append(fmt::format("{}", value == 0 ? 0.0 : value));
}

void JsonWriter::string(std::string_view text)
{
    beginValue();
    appendQuoted(text);
}

JsonWriter& JsonWriter::key(std::string_view name)
{
    require(!containers_.empty() && containers_.back().isObject && !expectsMemberValue_,
            "A JSON key belongs inside an object, before its value");
    beginEntry();
    const std::size_t start = length_;
    appendQuoted(name);
    const Member member{start, length_ - start - 2};

    Container& object = containers_.back();
    if (members_.size() > object.firstMember && keyOf(member) < keyOf(members_.back()))
        object.isSorted = false;
    members_.push_back(member);

    if (layout_ == Layout::pretty)
        append(" : ");
    else
        append(":");
    expectsMemberValue_ = true;
    return *this;
}

void JsonWriter::beginObject()
{
    open('{', true);
}

void JsonWriter::endObject()
{
    close('}', true);
}

void JsonWriter::beginArray()
{
    open('[', false);
}

void JsonWriter::endArray()
{
    close(']', false);
}

std::string JsonWriter::take()
{
    require(containers_.empty(), "A JSON text cannot end inside an object or an array");
    buffer_.resize(std::exchange(length_, 0));
    return std::exchange(buffer_, {});
}

void JsonWriter::open(char bracket, bool isObject)
{
    beginValue();
    *extend(1) = bracket;
    containers_.push_back({.isObject = isObject, .firstMember = members_.size()});
}

void JsonWriter::close(char bracket, bool isObject)
{
    require(!containers_.empty() && containers_.back().isObject == isObject && !expectsMemberValue_,
            "A JSON object or array must end as it began");
    const Container container = containers_.back();
    if (!container.isSorted)
        sortMembers(container.firstMember);
    members_.resize(container.firstMember);
    containers_.pop_back();
    if (!container.isEmpty)
        breakLine();
    *extend(1) = bracket;
}

std::string_view JsonWriter::keyOf(Member member) const
{
    return {buffer_.data() + member.start + 1, member.keyLength};
}

/// Rearranges the innermost object's members where they stand; the text keeps its length.
void JsonWriter::sortMembers(std::size_t firstMember)
{
    struct Entry {
        std::string_view key;
        std::string_view text;
    };

    const std::size_t separatorLength = layout_ == Layout::pretty ? 2 + indentWidth * containers_.size() : 1;
    const std::string_view written(buffer_.data(), length_);
    std::vector<Entry> entries;
    for (std::size_t index = firstMember; index < members_.size(); ++index) {
        const std::size_t start = members_[index].start;
        const std::size_t end = index + 1 < members_.size() ? members_[index + 1].start - separatorLength : length_;
        entries.push_back({keyOf(members_[index]), written.substr(start, end - start)});
    }
    const std::string_view separator = written.substr(members_.back().start - separatorLength, separatorLength);
    std::ranges::stable_sort(entries, {}, &Entry::key);

    std::string sorted;
    for (const Entry& entry : entries)
        sorted.append(sorted.empty() ? std::string_view() : separator).append(entry.text);
    sorted.copy(buffer_.data() + members_[firstMember].start, sorted.size());
}

}  // namespace vxm
