#pragma once

#include <stdexcept>
#include <string>

namespace vxm {

/// A failure that a file or a user can cause. `what()` is the text to show.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vxm
