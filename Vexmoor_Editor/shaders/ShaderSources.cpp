#include "Vexmoor_Editor/shaders/ShaderSources.h"

#include "Platform/base/EmbeddedFiles.h"
#include "Platform/base/Text.h"

namespace vxm {

EmbeddedFiles embeddedShaders();

namespace {

std::string_view fileNamed(std::string_view fileName)
{
    for (const EmbeddedFile& file : embeddedShaders().files) {
        if (file.name.substr(file.name.rfind('/') + 1) == fileName)
            return file.contents;
    }
    fatal(fmt::format("No shader is named {}", fileName));
}

}  // namespace

std::string shaderSource(std::string_view fileName)
{
    constexpr std::string_view directive = "#include \"";
    std::string source;
    for (std::string_view line : text::split(fileNamed(fileName), '\n')) {
        if (line.starts_with(directive)) {
            line.remove_prefix(directive.size());
            source += shaderSource(line.substr(0, line.find('"')));
        } else {
            source += line;
        }
        source += '\n';
    }
    return source;
}

}  // namespace vxm
