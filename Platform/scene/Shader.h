#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vxm {

class Shader;

using ShaderPtr = std::shared_ptr<const Shader>;

/// A value that each node gives to a shader.
struct ShaderAttribute {
    enum class Type { float1, float2, float3, float4 };

    std::string name;
    Type type = Type::float1;

    bool operator==(const ShaderAttribute&) const = default;
};

/// The fragment program of a sprite or an effect node, as text. The painter compiles it when it first draws it.
///
/// The source is GLSL 3.30 without a `#version` line and without `main`. It defines
///
///     vec4 shade() { return texture(u_texture, v_tex_coord); }
///
/// and returns a colour with **premultiplied** alpha. The painter then applies the node's tint, its inherited alpha
/// and its blend mode, so the source must not. These are declared for it (do not declare them again):
///
///     sampler2D u_texture  a sprite's whole image (white without a texture), or an effect node's picture of its
///                          children; premultiplied, clamped at its edges, (0, 0) at the bottom left
///     vec2 v_tex_coord     where the plain sprite would sample: it spans the texture's `textureRect`, and 0 to 1 for
///                          an effect node
///     vec2 v_local         0 to 1 across the node's rectangle, from its bottom left
///     vec2 u_size          the size of that rectangle in the node's own points
///     float u_time         seconds that the scene has run
///
/// and so is each attribute, under its own name, as a `float`, `vec2`, `vec3` or `vec4`. An attribute that a node has
/// not set is zero.
class Shader {
public:
    /// `name` only labels the compiler's messages.
    Shader(std::string name, std::string source, std::vector<ShaderAttribute> attributes = {});

    static ShaderPtr make(std::string name, std::string source, std::vector<ShaderAttribute> attributes = {});

    const std::string& name() const { return name_; }
    const std::string& source() const { return source_; }
    const std::vector<ShaderAttribute>& attributes() const { return attributes_; }

private:
    std::string name_;
    std::string source_;
    std::vector<ShaderAttribute> attributes_;
};

/// The value of an attribute; components that its type lacks are zero.
using ShaderValue = std::array<float, 4>;

/// What a node that can carry a shader holds: the shader, and its own attribute values, which outlast the shader.
class Shaded {
public:
    const ShaderPtr& shader() const { return shader_; }
    void setShader(ShaderPtr shader) { shader_ = std::move(shader); }

    /// Zero when the attribute was never set.
    ShaderValue attribute(std::string_view name) const;
    void setAttribute(std::string_view name, const ShaderValue& value);
    void setAttribute(std::string_view name, double x, double y = 0, double z = 0, double w = 0);

private:
    ShaderPtr shader_;
    std::vector<std::pair<std::string, ShaderValue>> values_;
};

}  // namespace vxm
