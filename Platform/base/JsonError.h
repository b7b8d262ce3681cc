#pragma once

#include "Platform/base/Error.h"

namespace vxm {

/// A text that is not JSON, a value of the wrong form, or a value that JSON cannot hold.
class JsonError : public Error {
public:
    using Error::Error;
};

}  // namespace vxm
