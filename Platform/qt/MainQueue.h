#pragma once

#include "Platform/base/TaskQueue.h"

namespace vxm {

/// The queue whose tasks run on the application's event loop. It lasts as long as the process, and drops what is
/// posted while there is no application.
TaskQueue& mainQueue();

}  // namespace vxm
