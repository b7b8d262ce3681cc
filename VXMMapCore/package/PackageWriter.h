#pragma once

#include "VXMMapCore/package/FileOperations.h"
#include "VXMMapCore/package/PackageTree.h"

namespace vxm {

/// Makes `destination` hold the tree, whose entries must be valid. Whatever happens, a crash included, the old
/// package or the new one is left whole. Only a package or an empty directory is ever replaced.
/// Throws `FileError`.
///
/// Where the file system cannot swap two directories, the old package steps aside first. A crash in that instant
/// leaves it next to the destination, under a name that begins with "Previous".
void writePackageTree(const PackageTree& tree, const std::filesystem::path& destination, FileOperations& operations);

}  // namespace vxm
