#pragma once

#include <string>
#include <string_view>

namespace vxm {

/// A text between double quotation marks, for a message, with quotation marks, backslashes and controls escaped.
std::string quotedText(std::string_view text);

}  // namespace vxm
