#include "Platform/base/Fatal.h"

#include <cstdio>
#include <cstdlib>

namespace vxm {

void fatal(std::string_view message, std::source_location where)
{
    fmt::print(stderr, "Fatal error: {}\n  at {}:{}\n", message, where.file_name(), where.line());
    std::abort();
}

}  // namespace vxm
