#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/Text.h"

#include <map>
#include <set>

namespace vxm {

// A package path is relative to the package's root, such as "images/flag.png". Canonically equivalent spellings are
// the same path.
using PackageFiles = std::map<std::string, Bytes, text::Less>;
using PackagePaths = std::set<std::string, text::Less>;

/// The files and directories of a package, without regard to what they hold.
struct PackageTree {
    static constexpr std::string_view manifestFileName = "map.json";

    PackageFiles files;
    /// Every directory below the root, empty ones included.
    PackagePaths directories;
};

// These throw `MapError`.

/// Refuses a name that is empty, "." or "..", is not UTF-8, or holds a slash, a backslash or a control character.
void validatePathComponent(std::string_view component);
/// The components of a safe path, as views into it.
std::vector<std::string_view> validatedPathComponents(std::string_view path);
/// All the proper ancestors of the files.
PackagePaths impliedDirectories(const PackageFiles& files);
/// Refuses unsafe paths, a path that is both a file and a directory, and paths that differ only by case.
void validateEntries(const PackageFiles& files, const PackagePaths& directories);

}  // namespace vxm
