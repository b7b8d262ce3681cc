#include "Vexmoor_Editor/editor/shell/documents/RecentDocuments.h"

#include "Platform/base/Error.h"
#include "Platform/base/Log.h"

#include <fmt/format.h>

#include <algorithm>

namespace vxm {
namespace {

namespace fs = std::filesystem;

constexpr Log documentLog("documents");

std::string key(std::size_t index)
{
    return fmt::format("RecentDocuments.{}", index);
}

}  // namespace

std::vector<fs::path> RecentDocuments::paths() const
{
    std::vector<fs::path> paths;
    for (std::size_t index = 0; index < capacity; ++index) {
        if (const auto path = settings_.value(key(index)))
            paths.emplace_back(*path);
    }
    return paths;
}

void RecentDocuments::note(const fs::path& path)
{
    std::vector<fs::path> newestFirst = paths();
    std::erase(newestFirst, path);
    newestFirst.insert(newestFirst.begin(), path);
    store(newestFirst);
}

void RecentDocuments::store(const std::vector<fs::path>& paths)
{
    try {
        for (std::size_t index = 0; index < capacity; ++index) {
            const auto path = index < paths.size() ? std::optional(paths[index].string()) : std::nullopt;
            if (path == settings_.value(key(index)))
                continue;
            if (path)
                settings_.set(key(index), *path);
            else
                settings_.remove(key(index));
        }
    } catch (const Error& error) {
        documentLog.warning("The recent documents were not stored: {}", error.what());
    }
}

std::string recentDocumentTitle(const fs::path& path, std::span<const fs::path> paths)
{
    if (std::ranges::count(paths, path.filename(), &fs::path::filename) <= 1)
        return path.filename().string();
    return fmt::format("{} — {}", path.filename().string(), path.parent_path().string());
}

}  // namespace vxm
