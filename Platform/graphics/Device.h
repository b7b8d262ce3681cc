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

/// Hands the queued drawing to the device.
void flush();

/// Returns once the device has finished all drawing.
void finish();

/// Takes the oldest error that the context recorded; 0 when there is none.
unsigned takeError();

}  // namespace vxm::gl
