#include "VXMMapCore/model/WADAssetPath.h"

#include "Platform/base/Text.h"

#include <algorithm>

namespace vxm {

bool WADAssetPathRule::acceptsPath(std::string_view path) const
{
    if (!path.starts_with(directoryName))
        return false;
    path.remove_prefix(directoryName.size());
    return path.starts_with('/') && acceptsName(path.substr(1));
}

bool WADAssetPathRule::acceptsName(std::string_view name) const
{
    if (!name.ends_with(suffix) || name.contains('\\') || !text::isValidUtf8(name) || text::containsControl(name))
        return false;
    if (!allowsSubdirectories)
        return name != suffix && !name.contains('/');
    return std::ranges::none_of(text::split(name, '/'), [](std::string_view component) {
        return component.empty() || component == "." || component == "..";
    });
}

}  // namespace vxm
