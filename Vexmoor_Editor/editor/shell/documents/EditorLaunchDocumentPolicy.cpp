#include "Vexmoor_Editor/editor/shell/documents/EditorLaunchDocumentPolicy.h"

namespace vxm::EditorLaunchDocumentPolicy {

std::optional<std::filesystem::path> destination(std::string_view variableValue,
                                                 std::span<const std::filesystem::path> recentDocuments,
                                                 const std::function<bool(const std::filesystem::path&)>& fileExists)
{
    if (variableValue.empty() && recentDocuments.empty())
        return std::nullopt;
    const std::filesystem::path candidate = variableValue.empty() ? recentDocuments.front() : variableValue;
    return fileExists(candidate) ? std::optional(candidate) : std::nullopt;
}

}  // namespace vxm::EditorLaunchDocumentPolicy
