#include "Platform/graphics/Program.h"

#include "Platform/graphics/Device.h"

#include <epoxy/gl.h>

#include <fmt/format.h>

namespace vxm::gl {
namespace {

constexpr GLsizei logCapacity = 4096;

void attachShader(GLuint program, GLenum stage, std::string_view label, std::string_view source)
{
    const std::string text = fmt::format("#version 330 core\n{}", source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // lives on until the program goes

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return;
    std::array<char, logCapacity> log{};
    glGetShaderInfoLog(shader, logCapacity, nullptr, log.data());
    throw GraphicsError(fmt::format("Could not compile {}: {}", label, log.data()));
}

}  // namespace

Program::Program(std::string_view label, std::string_view vertexSource, std::string_view fragmentSource)
{
    attachShader(name(), GL_VERTEX_SHADER, label, vertexSource);
    attachShader(name(), GL_FRAGMENT_SHADER, label, fragmentSource);
    glLinkProgram(name());

    GLint linked = GL_FALSE;
    glGetProgramiv(name(), GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE)
        return;
    std::array<char, logCapacity> log{};
    glGetProgramInfoLog(name(), logCapacity, nullptr, log.data());
    throw GraphicsError(fmt::format("Could not link {}: {}", label, log.data()));
}

void Program::use() const
{
    glUseProgram(name());
}

int Program::uniformLocation(std::string_view uniform) const
{
    auto found = locations_.find(uniform);
    if (found == locations_.end()) {
        const std::string key(uniform);
        found = locations_.emplace(key, glGetUniformLocation(name(), key.c_str())).first;
    }
    return found->second;
}

void Program::set(std::string_view uniform, int value) const
{
    glUniform1i(uniformLocation(uniform), value);
}

void Program::set(std::string_view uniform, float value) const
{
    glUniform1f(uniformLocation(uniform), value);
}

void Program::set(std::string_view uniform, const Float2& value) const
{
    glUniform2fv(uniformLocation(uniform), 1, value.data());
}

void Program::set(std::string_view uniform, const Float3& value) const
{
    glUniform3fv(uniformLocation(uniform), 1, value.data());
}

void Program::set(std::string_view uniform, const Float4& value) const
{
    glUniform4fv(uniformLocation(uniform), 1, value.data());
}

void Program::setArray(std::string_view uniform, std::span<const Float2> values) const
{
    if (!values.empty())
        glUniform2fv(uniformLocation(uniform), static_cast<GLsizei>(values.size()), values.front().data());
}

void Program::setTexture(std::string_view sampler, int unit, const Texture& texture, Filter filter, Wrap wrap) const
{
    texture.bind(unit, filter, wrap);
    set(sampler, unit);
}

}  // namespace vxm::gl
