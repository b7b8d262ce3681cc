#include "Vexmoor_Editor/editor/playtest/EditorPlaytestRegistry.h"

#include "Platform/base/Fatal.h"

namespace vxm {

EditorPlaytestRegistry& EditorPlaytestRegistry::shared()
{
    static EditorPlaytestRegistry registry;
    return registry;
}

Uuid EditorPlaytestRegistry::insert(Configuration configuration)
{
    const Uuid token = Uuid::random();
    const bool isNew = configurations_.emplace(token, std::move(configuration)).second;
    require(isNew, "A play-test token was issued twice");
    return token;
}

std::optional<EditorPlaytestRegistry::Configuration> EditorPlaytestRegistry::configuration(const Uuid& token) const
{
    const auto found = configurations_.find(token);
    if (found == configurations_.end())
        return std::nullopt;
    return found->second;
}

void EditorPlaytestRegistry::removeConfiguration(const Uuid& token)
{
    configurations_.erase(token);
}

}  // namespace vxm
