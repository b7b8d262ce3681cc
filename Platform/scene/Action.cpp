#include "Platform/scene/Action.h"

#include "Platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace vxm {

Action::Action(double duration, std::function<Update(Node&)> begin)
    : steps_{{std::max(duration, 0.0), std::move(begin)}}
{
}

Action Action::wait(double duration)
{
    return custom(duration, [](Node&, double) {});
}

Action Action::custom(double duration, Update update)
{
    return {duration, [update = std::move(update)](Node&) { return update; }};
}

Action Action::fadeAlpha(double alpha, double duration)
{
    const auto begin = [=](Node& startingNode) -> Update {
        return [=, from = startingNode.alpha()](Node& node, double elapsed) {
            node.setAlpha(std::lerp(from, alpha, duration > 0 ? elapsed / duration : 1));
        };
    };
    return {duration, begin};
}

Action Action::call(std::function<void(Node&)> callback)
{
    return custom(0, [callback = std::move(callback)](Node& node, double) { callback(node); });
}

Action Action::removeFromParent()
{
    return call([](Node& node) { node.removeFromParent(); });
}

Action Action::sequence(std::initializer_list<Action> actions)
{
    Action joined;
    for (const Action& action : actions)
        joined.steps_.insert(joined.steps_.end(), action.steps_.begin(), action.steps_.end());
    return joined;
}

double Action::duration() const
{
    double total = 0;
    for (const Step& step : steps_)
        total += step.duration;
    return total;
}

}  // namespace vxm
