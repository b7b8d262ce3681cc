#include "VXMMapCore/package/PackageTree.h"

#include "VXMMapCore/model/MapError.h"

#include <unordered_map>

namespace vxm {

namespace {

enum class WADEntryKind { file, directory };

bool isSafeComponent(std::string_view component)
{
    return !component.empty() && component != "." && component != ".." &&
           component.find_first_of("/\\") == std::string_view::npos && text::isValidUtf8(component) &&
           !text::containsControl(component);
}

MapError unsafePathError(std::string_view path)
{
    // The message itself must be well-formed text.
    return MapError::invalidPackagePath(text::fromScalars(text::scalars(path)));
}

/// The path of every ancestor, outermost first, and then the path itself.
std::vector<std::string_view> prefixes(std::string_view path)
{
    std::vector<std::string_view> result;
    for (const std::string_view component : validatedPathComponents(path))
        result.emplace_back(path.begin(), component.end());
    return result;
}

/// Records paths with their ancestors, and refuses the first that clashes with an earlier one.
class EntryRegister {
public:
    void add(std::string_view path, WADEntryKind kind)
    {
        for (const std::string_view prefix : prefixes(path)) {
            const WADEntryKind expected = prefix.size() == path.size() ? kind : WADEntryKind::directory;
            const Entry& holder = entries_.try_emplace(text::folded(prefix), Entry{prefix, expected}).first->second;
            if (!text::equal(holder.path, prefix))
                throw MapError::caseCollidingPackagePaths(holder.path, prefix);
            if (holder.kind != expected)
                throw MapError::conflictingPackagePaths(prefix, path);
        }
    }

private:
    struct Entry {
        std::string_view path;
        WADEntryKind kind;
    };

    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace

void validatePathComponent(std::string_view component)
{
    if (!isSafeComponent(component))
        throw unsafePathError(component);
}

std::vector<std::string_view> validatedPathComponents(std::string_view path)
{
    auto components = text::split(path, '/');
    if (path.empty() || !std::ranges::all_of(components, isSafeComponent))
        throw unsafePathError(path);
    return components;
}

PackagePaths impliedDirectories(const PackageFiles& files)
{
    PackagePaths directories;
    for (const auto& [path, bytes] : files) {
        for (const std::string_view prefix : prefixes(path)) {
            if (prefix.size() < path.size())
                directories.emplace(prefix);
        }
    }
    return directories;
}

void validateEntries(const PackageFiles& files, const PackagePaths& directories)
{
    EntryRegister entries;
    for (const std::string& path : directories)
        entries.add(path, WADEntryKind::directory);
    for (const auto& [path, bytes] : files)
        entries.add(path, WADEntryKind::file);
}

}  // namespace vxm
