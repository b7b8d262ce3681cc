#include "Platform/base/Text.h"

#include "Platform/base/Fatal.h"

#include <fmt/format.h>
#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace vxm::text {

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Negative for an ill-formed sequence. Moves `offset` past what it read.
UChar32 decodeNext(std::string_view text, std::size_t& offset)
{
    UChar32 scalar = 0;
    U8_NEXT(text.data(), offset, text.size(), scalar);
    return scalar;
}

char32_t nextScalar(std::string_view text, std::size_t& offset)
{
    const UChar32 scalar = decodeNext(text, offset);
    return scalar < 0 ? replacementCharacter : scalar;
}

icu::StringPiece piece(std::string_view text)
{
    return {text.data(), static_cast<int32_t>(text.size())};
}

icu::UnicodeString toIcu(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(piece(text));
}

std::string fromIcu(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
}

void requireSuccess(UErrorCode status)
{
    require(U_SUCCESS(status), "The Unicode library's data is unavailable");
}

const icu::Collator& naturalCollator()
{
    static const auto collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        requireSuccess(status);
        made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        made->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
        return made;
    }();
    return *collator;
}

icu::BreakIterator& characterBreaks()
{
    thread_local const auto breaks = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        requireSuccess(status);
        return made;
    }();
    return *breaks;
}

std::string shiftAsciiLetters(std::string_view text, char fromA, char toA)
{
    std::string result(text);
    for (char& letter : result) {
        if (letter >= fromA && letter < fromA + 26)
            letter = static_cast<char>(letter - fromA + toA);
    }
    return result;
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

bool isAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

bool isValidUtf8(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        if (decodeNext(text, offset) < 0)
            return false;
    }
    return true;
}

std::u32string scalars(std::string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        result += nextScalar(text, offset);
    return result;
}

std::string fromScalar(char32_t scalar)
{
    const char32_t valid = scalar > 0x10FFFF || U_IS_SURROGATE(scalar) ? replacementCharacter : scalar;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, valid);
    return {bytes, length};
}

std::string fromScalars(std::u32string_view scalars)
{
    std::string result;
    for (const char32_t scalar : scalars)
        result += fromScalar(scalar);
    return result;
}

std::vector<std::string_view> characters(std::string_view text)
{
    std::vector<std::string_view> result;
    // In ASCII only CR LF is a cluster.
    if (isAscii(text) && !text.contains('\r')) {
        result.reserve(text.size());
        for (const char& character : text)
            result.emplace_back(&character, 1);
        return result;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    icu::BreakIterator& breaks = characterBreaks();
    breaks.setText(source.getAlias(), status);
    requireSuccess(status);
    for (int start = breaks.first(), end = 0; (end = breaks.next()) != icu::BreakIterator::DONE; start = end)
        result.push_back(text.substr(start, end - start));
    return result;
}

std::size_t characterCount(std::string_view text)
{
    return characters(text).size();
}

std::string composed(std::string_view text)
{
    if (isAscii(text))
        return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    requireSuccess(status);
    std::string result;
    icu::StringByteSink sink(&result);
    normalizer->normalizeUTF8(0, piece(text), sink, nullptr, status);
    return result;
}

std::string folded(std::string_view text)
{
    return isAscii(text) ? lowercased(text) : composed(fromIcu(toIcu(composed(text)).foldCase()));
}

std::string uppercased(std::string_view text)
{
    return isAscii(text) ? shiftAsciiLetters(text, 'a', 'A') : fromIcu(toIcu(text).toUpper(icu::Locale::getRoot()));
}

std::string lowercased(std::string_view text)
{
    return isAscii(text) ? shiftAsciiLetters(text, 'A', 'a') : fromIcu(toIcu(text).toLower(icu::Locale::getRoot()));
}

bool equal(std::string_view a, std::string_view b)
{
    return a == b || std::is_eq(compare(a, b));
}

std::strong_ordering compare(std::string_view a, std::string_view b)
{
    // UTF-8 bytes order as their scalars do.
    return isAscii(a) && isAscii(b) ? a <=> b : composed(a) <=> composed(b);
}

std::weak_ordering naturalCompare(std::string_view a, std::string_view b)
{
    UErrorCode status = U_ZERO_ERROR;
    return static_cast<int>(naturalCollator().compareUTF8(piece(a), piece(b), status)) <=> 0;
}

std::string naturalSortKey(std::string_view text)
{
    const icu::UnicodeString source = toIcu(text);
    const int32_t length = naturalCollator().getSortKey(source, nullptr, 0);
    std::string key(length, '\0');
    naturalCollator().getSortKey(source, reinterpret_cast<uint8_t*>(key.data()), length);
    return key;
}

bool containsIgnoringCase(std::string_view text, std::string_view query)
{
    return containsFolded(folded(text), folded(query));
}

bool containsFolded(std::string_view foldedText, std::string_view foldedQuery)
{
    for (auto start = foldedText.find(foldedQuery); start != std::string_view::npos;
         start = foldedText.find(foldedQuery, start + 1)) {
        // A letter that carries an accent with no composed form is not that letter alone.
        std::size_t end = start + foldedQuery.size();
        if (end == foldedText.size() || u_getCombiningClass(nextScalar(foldedText, end)) == 0)
            return true;
    }
    return false;
}

bool isWhitespace(char32_t scalar)
{
    return u_isUWhiteSpace(scalar);
}

bool isLineBreak(char32_t scalar)
{
    return (scalar >= U'\n' && scalar <= U'\r') || scalar == 0x85 || scalar == 0x2028 || scalar == 0x2029;
}

bool isControl(char32_t scalar)
{
    return (U_GET_GC_MASK(scalar) & (U_GC_CC_MASK | U_GC_CF_MASK)) != 0;
}

bool containsControl(std::string_view text)
{
    return std::ranges::any_of(scalars(text), isControl);
}

std::string trimmed(std::string_view text)
{
    std::size_t first = text.size();
    std::size_t last = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!isWhitespace(nextScalar(text, offset))) {
            first = std::min(first, start);
            last = offset;
        }
    }
    return first < last ? std::string(text.substr(first, last - first)) : std::string();
}

bool isBlank(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        if (!isWhitespace(nextScalar(text, offset)))
            return false;
    }
    return true;
}

std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::optional<Int> parseInt(std::string_view text)
{
    return parseWhole<Int>(text);
}

std::optional<double> parseDouble(std::string_view text)
{
    const auto value = parseWhole<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string describe(double value)
{
    std::string result = fmt::format("{}", value);
    if (result.find_first_not_of("-0123456789") == std::string::npos)
        result += ".0";
    return result;
}

}  // namespace vxm::text
