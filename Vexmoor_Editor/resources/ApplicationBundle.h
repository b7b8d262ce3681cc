#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vxm {

/// Where the application lies, and what its build says about it.
struct ApplicationBundle {
    std::filesystem::path path;
    /// The folder that holds the game's own campaign.
    std::optional<std::filesystem::path> resourceDirectory;
    /// The `VXMWADFileName` setting: that campaign's file name.
    std::optional<std::string> wadFileName;
    std::string version;
    std::string build;

    /// The running program's; its resources lie beside its `bin` folder.
    static const ApplicationBundle& main();
};

}  // namespace vxm
