#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace vxm {

class Node;

/// Something a node does over time. It is only a description, so one value can be run on many nodes.
///
///     sprite->run(Action::sequence({Action::fadeAlpha(0, 0.15), Action::removeFromParent()}), "fade");
///
/// The node keeps an action's callbacks alive: one that captures its own node strongly makes a cycle. Use the node
/// that is passed in.
class Action {
public:
    /// Called on every frame with the seconds since it began; the last call has exactly the duration.
    using Update = std::function<void(Node& node, double elapsed)>;

    static Action wait(double duration);
    static Action custom(double duration, Update update);
    /// Linear, from the alpha that the node has when the fade begins.
    static Action fadeAlpha(double alpha, double duration);
    static Action call(std::function<void(Node&)> callback);
    static Action removeFromParent();
    /// One after another. Time left over from one action goes to the next in the same frame.
    static Action sequence(std::initializer_list<Action> actions);

    double duration() const;

private:
    friend class ActionList;

    struct Step {
        double duration = 0;
        std::function<Update(Node&)> begin;
    };

    Action() = default;
    Action(double duration, std::function<Update(Node&)> begin);

    std::vector<Step> steps_;
};

}  // namespace vxm
