#pragma once

#include "Platform/base/PreferenceStore.h"

#include <filesystem>
#include <span>
#include <vector>

namespace vxm {

/// The packages last opened or saved, kept in the settings. A list that cannot be stored is only logged.
class RecentDocuments {
public:
    static constexpr std::size_t capacity = 10;

    explicit RecentDocuments(PreferenceStore& settings) : settings_(settings) {}

    /// The newest first.
    std::vector<std::filesystem::path> paths() const;
    void note(const std::filesystem::path& path);
    void clear() { store({}); }

private:
    void store(const std::vector<std::filesystem::path>& paths);

    PreferenceStore& settings_;
};

/// The package's name, with its folder when another of `paths` has the same name.
std::string recentDocumentTitle(const std::filesystem::path& path, std::span<const std::filesystem::path> paths);

}  // namespace vxm
