#pragma once

#include "Platform/graphics/Texture.h"

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace vxm::gl {

using Float2 = std::array<float, 2>;
using Float3 = std::array<float, 3>;
using Float4 = std::array<float, 4>;

/// A linked vertex and fragment shader. The setters act on the program in use and ignore names it does not have.
class Program {
public:
    /// The sources are GLSL 3.30 without the version line. Throws `GraphicsError` with the driver's log.
    Program(std::string_view label, std::string_view vertexSource, std::string_view fragmentSource);

    unsigned name() const { return handle_.name(); }
    void use() const;

    /// -1 for a name that the program does not use.
    int uniformLocation(std::string_view uniform) const;

    void set(std::string_view uniform, int value) const;
    void set(std::string_view uniform, float value) const;
    void set(std::string_view uniform, const Float2& value) const;
    void set(std::string_view uniform, const Float3& value) const;
    void set(std::string_view uniform, const Float4& value) const;
    void setArray(std::string_view uniform, std::span<const Float2> values) const;

    /// Binds a texture to a unit and points the sampler at it.
    void setTexture(std::string_view sampler, int unit, const Texture& texture, Filter filter,
                    Wrap wrap = Wrap::clamp) const;

private:
    Handle<ObjectKind::program> handle_;
    mutable std::map<std::string, int, std::less<>> locations_;
};

}  // namespace vxm::gl
