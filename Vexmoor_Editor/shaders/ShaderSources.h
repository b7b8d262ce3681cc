#pragma once

#include <string>
#include <string_view>

namespace vxm {

/// The text of a compiled-in shader by its bare file name, such as "LaserZap.fsh", with its includes filled in.
/// The name must exist.
std::string shaderSource(std::string_view fileName);

}  // namespace vxm
