#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vxm::ui {

/// The title with each `&` doubled, for the Qt widgets that read one as a mnemonic.
QString plainTitle(std::string_view title);
/// The text in a form that a tooltip shows literally; empty for an empty text.
QString plainToolTip(std::string_view text);

/// A count in the user's locale, with its digit grouping: "1,200" in English.
std::string integerText(std::int64_t value);
/// A whole number in the user's locale, without grouping, as a field shows it for editing: "1500".
std::string wholeNumberText(std::int64_t value);
/// The number in the user's locale, without grouping or trailing zeros; exact when no limit is given.
std::string numberText(double value, std::optional<int> maximumFractionDigits = std::nullopt);
/// Reads a number in the user's locale or with a decimal point. Grouping separators are refused.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

}  // namespace vxm::ui
