#include "Platform/scene/Shader.h"

#include <algorithm>

namespace vxm {

Shader::Shader(std::string name, std::string source, std::vector<ShaderAttribute> attributes)
    : name_(std::move(name)), source_(std::move(source)), attributes_(std::move(attributes))
{
}

ShaderPtr Shader::make(std::string name, std::string source, std::vector<ShaderAttribute> attributes)
{
    return std::make_shared<Shader>(std::move(name), std::move(source), std::move(attributes));
}

ShaderValue Shaded::attribute(std::string_view name) const
{
    const auto found = std::ranges::find_if(values_, [&](const auto& entry) { return entry.first == name; });
    return found == values_.end() ? ShaderValue{} : found->second;
}

void Shaded::setAttribute(std::string_view name, const ShaderValue& value)
{
    const auto found = std::ranges::find_if(values_, [&](const auto& entry) { return entry.first == name; });
    if (found == values_.end())
        values_.emplace_back(name, value);
    else
        found->second = value;
}

void Shaded::setAttribute(std::string_view name, double x, double y, double z, double w)
{
    setAttribute(
        name, ShaderValue{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)});
}

}  // namespace vxm
