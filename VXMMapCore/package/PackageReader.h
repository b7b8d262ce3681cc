#pragma once

#include "VXMMapCore/package/PackageTree.h"

#include <filesystem>

namespace vxm {

/// Reads every file and directory below `root`, hidden ones included. Links, pipes and devices are refused without
/// being opened. Throws `MapError`.
PackageTree readPackageTree(const std::filesystem::path& root);

/// Drops trailing slashes and dots, through which the system would follow a link to the package.
std::filesystem::path packageRootPath(std::filesystem::path root);

}  // namespace vxm
