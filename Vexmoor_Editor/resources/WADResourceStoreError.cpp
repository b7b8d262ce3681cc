#include "Vexmoor_Editor/resources/WADResourceStoreError.h"

#include <fmt/format.h>

namespace vxm {

using StoreError = WADResourceStoreError;

StoreError StoreError::missingConfiguration(std::string_view key, const Path& bundle)
{
    return StoreError(fmt::format("Bundle '{}' does not define required Info.plist key '{}'", bundle.string(), key));
}

StoreError StoreError::invalidConfiguredFileName(std::string_view name)
{
    return StoreError(
        fmt::format("Configured VXM WAD file name '{}' must be a single nonempty .vxmwad file name", name));
}

StoreError StoreError::missingBundleResourceDirectory(const Path& bundle)
{
    return StoreError(fmt::format("Bundle '{}' has no resource directory", bundle.string()));
}

StoreError StoreError::unreadablePackage(const Path& package, std::string_view reason)
{
    return StoreError(fmt::format("Configured VXM WAD '{}' is unreadable: {}", package.string(), reason));
}

StoreError StoreError::packageIsNotDirectory(const Path& package)
{
    return StoreError(fmt::format("Configured VXM WAD '{}' is not a directory package", package.string()));
}

StoreError StoreError::invalidRelativePath(std::string_view path)
{
    return StoreError(fmt::format("VXM WAD resource path '{}' is not a canonical relative path", path));
}

StoreError StoreError::missingResource(std::string_view path, const Path& package)
{
    return StoreError(fmt::format("VXM WAD '{}' is missing required resource '{}'", package.filename().string(), path));
}

StoreError StoreError::resourceIsNotFile(std::string_view path, const Path& package)
{
    return StoreError(
        fmt::format("VXM WAD resource '{}' in '{}' is not a regular file", path, package.filename().string()));
}

StoreError StoreError::unreadableResource(std::string_view path, const Path& package, std::string_view reason)
{
    return StoreError(
        fmt::format("VXM WAD resource '{}' in '{}' is unreadable: {}", path, package.filename().string(), reason));
}

StoreError StoreError::resourceChanged(std::string_view path, const Path& package)
{
    return StoreError(fmt::format("VXM WAD resource '{}' in '{}' changed after the WAD was loaded", path,
                                  package.filename().string()));
}

StoreError StoreError::symbolicLink(const Path& link)
{
    return StoreError(fmt::format("VXM WAD path '{}' contains a symbolic link", link.string()));
}

StoreError StoreError::materializationFailed(const Path& package, std::string_view reason)
{
    return StoreError(fmt::format("Could not materialize in-memory VXM WAD at '{}': {}", package.string(), reason));
}

}  // namespace vxm
