#pragma once

#include "Platform/base/Error.h"

#include <string>

namespace vxm::test {

/// The text of the `Error` that `action` throws; empty when it succeeds.
template <class Action>
std::string errorText(Action&& action)
{
    try {
        (void)action();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

}  // namespace vxm::test
