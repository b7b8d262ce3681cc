#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

/// Decides what the editor shows when it is started without a package.
namespace vxm::EditorLaunchDocumentPolicy {

inline constexpr const char* pathVariable = "VXM_EDITOR_WAD_PATH";

/// The package that the variable names or, when that is empty, the newest recent one. Nothing, which means the open
/// dialog, when that one package does not exist.
std::optional<std::filesystem::path> destination(std::string_view variableValue,
                                                 std::span<const std::filesystem::path> recentDocuments,
                                                 const std::function<bool(const std::filesystem::path&)>& fileExists);

}  // namespace vxm::EditorLaunchDocumentPolicy
