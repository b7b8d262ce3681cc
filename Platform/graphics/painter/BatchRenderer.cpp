#include "Platform/graphics/painter/BatchRenderer.h"

#include "Platform/base/Utility.h"

#include <epoxy/gl.h>

#include <fmt/format.h>

#include <cstddef>

namespace vxm::painter {
namespace {

// The tint is handed on twice because a flat input costs nothing for each pixel, and only shapes need it to vary.
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 textureCoordinate;
layout(location = 2) in vec2 local;
layout(location = 3) in vec4 tint;
uniform vec2 u_target_size;
noperspective out vec2 v_tex_coord;
noperspective out vec2 v_local;
noperspective out vec4 v_smooth_tint;
flat out vec4 v_tint;
void main() {
    gl_Position = vec4(position / u_target_size * 2.0 - 1.0, 0.0, 1.0);
    v_tex_coord = textureCoordinate;
    v_local = local;
    v_smooth_tint = tint;
    v_tint = tint;
})";

constexpr std::string_view solidSource = R"(
noperspective in vec4 v_smooth_tint;
out vec4 o_color;
void main() { o_color = v_smooth_tint; })";

constexpr std::string_view shaderPreamble = R"(
uniform sampler2D u_texture;
uniform vec2 u_size;
uniform float u_time;
noperspective in vec2 v_tex_coord;
noperspective in vec2 v_local;
flat in vec4 v_tint;
out vec4 o_color;
)";

constexpr std::array<std::uint8_t, 4> whitePixel{255, 255, 255, 255};

std::string_view typeName(ShaderAttribute::Type type)
{
    constexpr std::array<std::string_view, 4> names{"float", "vec2", "vec3", "vec4"};
    return names.at(static_cast<std::size_t>(type));
}

gl::Program compile(const Shader& shader)
{
    std::string source(shaderPreamble);
    for (const ShaderAttribute& attribute : shader.attributes())
        source += fmt::format("uniform {} {};\n", typeName(attribute.type), attribute.name);
    source += fmt::format("#line 1\n{}\nvoid main() {{ o_color = shade() * v_tint; }}\n", shader.source());
    return {shader.name(), vertexSource, source};
}

gl::Float2 toFloats(Size size)
{
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void setAttributes(const gl::Program& program, const Shaded& node)
{
    for (const ShaderAttribute& attribute : node.shader()->attributes()) {
        const ShaderValue value = node.attribute(attribute.name);
        const GLint location = program.uniformLocation(attribute.name);
        const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
        setters.at(static_cast<std::size_t>(attribute.type))(location, 1, value.data());
    }
}

void describeVertexInput(GLuint location, GLint components, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class Element>
void fillBuffer(GLenum binding, const std::vector<Element>& elements)
{
    glBufferData(binding, static_cast<GLsizeiptr>(elements.size() * sizeof(Element)), elements.data(), GL_STREAM_DRAW);
}

}  // namespace

void bindCleared(const gl::Surface& target, const std::optional<Tint>& tint)
{
    if (tint)
        target.clear((*tint)[0], (*tint)[1], (*tint)[2], (*tint)[3]);
    else
        target.bind();
}

BatchRenderer::CompiledShader::CompiledShader(const Shader& shader) : program(compile(shader)) {}

BatchRenderer::BatchRenderer()
    : solid_("solid colour", vertexSource, solidSource),
      textured_(compile({"sprite", "vec4 shade() { return texture(u_texture, v_tex_coord); }"})),
      text_(compile({"text", "vec4 shade() { return texture(u_texture, v_tex_coord).rrrr; }"})),
      white_({1, 1}, gl::Format::rgba8, whitePixel.data())
{
    glBindVertexArray(vertexArray_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
    describeVertexInput(0, 2, offsetof(Vertex, position));
    describeVertexInput(1, 2, offsetof(Vertex, textureCoordinate));
    describeVertexInput(2, 2, offsetof(Vertex, local));
    describeVertexInput(3, 4, offsetof(Vertex, tint));
    glBindVertexArray(0);
}

void BatchRenderer::draw(const DrawList& list, const gl::Surface& target, double time,
                         const std::optional<Tint>& background)
{
    // A clear costs a software rasteriser a fraction of what drawing the same pixels does.
    const bool isCleared = list.cover() && list.cover()->clip == gl::PixelRect::of(target.size);
    bindCleared(target, isCleared ? list.cover()->tint : background);
    if (list.batches().empty())
        return;
    const ScopeExit restore([] {
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        glUseProgram(0);
    });
    upload(list);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const gl::Program* current = nullptr;
    for (auto [material, firstIndex, indexCount] : list.batches()) {
        if (isCleared && firstIndex == 0) {
            firstIndex = DrawList::indicesPerQuad;
            indexCount -= DrawList::indicesPerQuad;
            if (indexCount == 0)
                continue;
        }
        const gl::Program& program = programFor(material);
        if (std::exchange(current, &program) != &program) {
            program.use();
            program.set("u_target_size", toFloats(target.size.toSize()));
            program.set("u_time", static_cast<float>(time));
        }
        if (material.shaded) {
            program.set("u_size", toFloats(material.shadedSize));
            setAttributes(program, *material.shaded);
        }
        if (material.texture || material.shaded)
            (material.texture ? *material.texture : white_).bind(0, material.filter, material.wrap);
        (material.blends ? glEnable : glDisable)(GL_BLEND);
        glScissor(material.clip.x, material.clip.y, material.clip.width, material.clip.height);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
    }
}

void BatchRenderer::upload(const DrawList& list)
{
    glBindVertexArray(vertexArray_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
    fillBuffer(GL_ARRAY_BUFFER, list.vertices());
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices());
}

const gl::Program& BatchRenderer::programFor(const Material& material)
{
    if (material.shaded)
        return shaders_.get(material.shaded->shader()).program;
    if (!material.texture)
        return solid_;
    return material.texture->format() == gl::Format::r8 ? text_ : textured_;
}

}  // namespace vxm::painter
