#pragma once

#include "VXMMapCore/validation/MapTriggerValidationIssue.h"

namespace vxm {

/// One line of the manager's popup.
struct ManagerMessageLine {
    std::string text;
    /// Where the line begins in the display text, in characters as a reader counts them.
    std::size_t startOffset = 0;

    bool operator==(const ManagerMessageLine&) const = default;
};

/// The layout and the rules of manager messages. A body is the text that the designer writes, without the prefix.
namespace MapTriggerValidation {

inline constexpr std::string_view managerPrefix = "MANAGER:";
inline constexpr std::size_t minimumManagerMessageLineLength = 32;
inline constexpr std::size_t maximumManagerMessageLineLength = 50;
inline constexpr std::size_t maximumManagerMessageLineCount = 6;

/// The body behind the prefix and a space.
std::string displayText(std::string_view body);
/// The display text, wrapped for the popup.
std::vector<ManagerMessageLine> managerMessageLines(std::string_view body);
/// No issue, or the first rule that the body breaks.
MapTriggerValidationIssues validateManagerMessage(std::string_view body);

}  // namespace MapTriggerValidation

}  // namespace vxm
