#pragma once

#include <utility>

namespace vxm::gl {

enum class ObjectKind { texture, framebuffer, buffer, vertexArray, program, query };

unsigned createObject(ObjectKind kind);
void destroyObject(ObjectKind kind, unsigned name);

/// Owns one OpenGL object. Its context must be current when it is made, used and destroyed.
template <ObjectKind Kind>
class Handle {
public:
    Handle() : name_(createObject(Kind)) {}
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}

    Handle& operator=(Handle&& other) noexcept
    {
        std::swap(name_, other.name_);
        return *this;
    }

    ~Handle()
    {
        if (name_ != 0)
            destroyObject(Kind, name_);
    }

    unsigned name() const { return name_; }

private:
    unsigned name_;
};

using Buffer = Handle<ObjectKind::buffer>;
using VertexArray = Handle<ObjectKind::vertexArray>;

}  // namespace vxm::gl
