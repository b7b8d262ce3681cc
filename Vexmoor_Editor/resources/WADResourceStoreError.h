#pragma once

#include "Platform/base/Error.h"

#include <filesystem>
#include <string_view>

namespace vxm {

/// A failure to open a campaign package for play, or to read one of its files.
class WADResourceStoreError : public Error {
public:
    using Path = std::filesystem::path;

    static WADResourceStoreError missingConfiguration(std::string_view key, const Path& bundle);
    static WADResourceStoreError invalidConfiguredFileName(std::string_view name);
    static WADResourceStoreError missingBundleResourceDirectory(const Path& bundle);
    static WADResourceStoreError unreadablePackage(const Path& package, std::string_view reason);
    static WADResourceStoreError packageIsNotDirectory(const Path& package);
    static WADResourceStoreError invalidRelativePath(std::string_view path);
    static WADResourceStoreError missingResource(std::string_view path, const Path& package);
    static WADResourceStoreError resourceIsNotFile(std::string_view path, const Path& package);
    static WADResourceStoreError unreadableResource(std::string_view path, const Path& package,
                                                    std::string_view reason);
    static WADResourceStoreError resourceChanged(std::string_view path, const Path& package);
    static WADResourceStoreError symbolicLink(const Path& link);
    static WADResourceStoreError materializationFailed(const Path& package, std::string_view reason);

private:
    using Error::Error;
};

}  // namespace vxm
