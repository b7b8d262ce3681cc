#include "Vexmoor_Editor/runtime/ai/traffic/MotionTypes.h"

#include <utility>

namespace vxm::traffic {

std::string LimitingConstraints::description() const
{
    static constexpr std::pair<Flag, const char*> names[] = {
        {environment, "environment"}, {behavior, "behavior"}, {traffic, "traffic"}};

    std::string text;
    for (const auto& [flag, name] : names) {
        if (!contains(flag))
            continue;
        if (!text.empty())
            text += ',';
        text += name;
    }
    return text.empty() ? "none" : text;
}

}  // namespace vxm::traffic
