#include "Vexmoor_Editor/resources/Quoting.h"

#include "Platform/base/Text.h"

#include <fmt/format.h>

namespace vxm {
namespace {

std::string escaped(char32_t scalar)
{
    switch (scalar) {
    case U'"': return "\\\"";
    case U'\\': return "\\\\";
    case U'\0': return "\\0";
    case U'\t': return "\\t";
    case U'\n': return "\\n";
    case U'\r': return "\\r";
    default:
        return text::isControl(scalar) ? fmt::format("\\u{{{:02X}}}", std::uint32_t{scalar}) : text::fromScalar(scalar);
    }
}

}  // namespace

std::string quotedText(std::string_view text)
{
    std::string quoted = "\"";
    for (const char32_t scalar : text::scalars(text))
        quoted += escaped(scalar);
    return quoted + '"';
}

}  // namespace vxm
