#pragma once

#include "Platform/base/Error.h"

#include <string>

namespace vxm::gl {

/// The graphics driver refused a context, a program or a texture.
class GraphicsError : public Error {
public:
    using Error::Error;
};

/// Whether the current context offers desktop OpenGL 3.3.
bool isSupported();

/// The driver's name for the device of the current context.
std::string deviceName();

/// Hands the queued drawing to the device, and holds on to its completion until a finish has seen later drawing done.
///
/// A software rasterizer signals each handed-over pass from its own threads, and may free that signal while the last
/// of them is still waking the waiters on it: the heap is then corrupted. Holding each pass's completion ourselves
/// keeps it alive until it is certainly quiet. So everything that ends a pass calls this first: a change of target,
/// an upload, a read, a finish, a swap.
void flush();

/// Returns once the device has finished all drawing.
void finish();

/// Takes the oldest error that the context recorded; 0 when there is none.
unsigned takeError();

}  // namespace vxm::gl
