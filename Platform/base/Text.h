#pragma once

#include "Platform/base/Numbers.h"

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vxm::text {

// Text is UTF-8 in `std::string`. Nothing here depends on the locale.

bool isAscii(std::string_view text);
bool isValidUtf8(std::string_view text);

/// Ill-formed bytes become U+FFFD.
std::u32string scalars(std::string_view text);
std::string fromScalars(std::u32string_view scalars);
std::string fromScalar(char32_t scalar);

/// What a reader calls characters: grapheme clusters, as views into `text`.
std::vector<std::string_view> characters(std::string_view text);
std::size_t characterCount(std::string_view text);

/// Canonical composition (NFC).
std::string composed(std::string_view text);
/// Composed and case-folded: equal for texts that differ only by case or composition.
std::string folded(std::string_view text);
std::string uppercased(std::string_view text);
std::string lowercased(std::string_view text);

/// Canonical equivalence.
bool equal(std::string_view a, std::string_view b);
/// Orders by the scalars of the composed forms.
std::strong_ordering compare(std::string_view a, std::string_view b);

/// Orders a set or a map by `compare`.
struct Less {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return std::is_lt(compare(a, b)); }
};

/// The order of names shown to people: letters before case, and runs of digits by value ("Tile 2", "tile 10").
std::weak_ordering naturalCompare(std::string_view a, std::string_view b);
/// Bytes that order as `naturalCompare` does, for sorting many names.
std::string naturalSortKey(std::string_view text);

/// Ignores case and composition, but not accents. When searching many texts, fold them once and use `containsFolded`.
bool containsIgnoringCase(std::string_view text, std::string_view query);
bool containsFolded(std::string_view foldedText, std::string_view foldedQuery);

/// White space of any kind, line breaks included.
bool isWhitespace(char32_t scalar);
bool isLineBreak(char32_t scalar);
/// The categories Cc and Cf.
bool isControl(char32_t scalar);
bool containsControl(std::string_view text);

/// Without the white space and line breaks at both ends.
std::string trimmed(std::string_view text);
bool isBlank(std::string_view text);

/// Keeps empty pieces.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);

/// An optional sign and decimal digits, and nothing else.
std::optional<Int> parseInt(std::string_view text);
/// A finite decimal number, and nothing else.
std::optional<double> parseDouble(std::string_view text);
/// The shortest form that reads back to `value`, with ".0" after a whole number.
std::string describe(double value);

}  // namespace vxm::text
