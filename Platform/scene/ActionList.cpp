#include "Platform/scene/ActionList.h"

#include <algorithm>

namespace vxm {
namespace {

/// Lets twelve frames of 1/60 s complete an action of 0.2 s, whichever way their sum is rounded.
constexpr double timeTolerance = 1e-9;

}  // namespace

struct ActionList::Run {
    Action action;
    std::string key;
    std::uint64_t firstFrame = 0;
    std::size_t stepIndex = 0;
    double stepElapsed = 0;
    /// Empty until the current step begins.
    Action::Update update{};
    bool isOver = false;
};

void ActionList::add(Action action, std::string key, std::uint64_t frame)
{
    remove(key);
    runs_.push_back(std::make_shared<Run>(Run{std::move(action), std::move(key), frame}));
}

void ActionList::remove(std::string_view key)
{
    const auto found = std::ranges::find_if(runs_, [&](const auto& run) { return run->key == key; });
    if (key.empty() || found == runs_.end())
        return;
    (*found)->isOver = true;
    runs_.erase(found);
}

void ActionList::clear()
{
    for (const auto& run : runs_)
        run->isOver = true;
    runs_.clear();
}

bool ActionList::contains(std::string_view key) const
{
    return std::ranges::any_of(runs_, [&](const auto& run) { return run->key == key && !run->isOver; });
}

void ActionList::advance(Node& node, double seconds, std::uint64_t frame)
{
    for (const auto& run : std::vector(runs_))
        advance(*run, node, run->firstFrame == frame ? 0 : seconds);
    std::erase_if(runs_, [](const auto& run) { return run->isOver; });
}

void ActionList::advance(Run& run, Node& node, double seconds)
{
    run.stepElapsed += seconds;
    while (!run.isOver && run.stepIndex < run.action.steps_.size()) {
        const Action::Step& step = run.action.steps_[run.stepIndex];
        if (!run.update)
            run.update = step.begin(node);
        if (run.stepElapsed < step.duration - timeTolerance)
            return run.update(node, run.stepElapsed);
        run.update(node, step.duration);
        run.update = nullptr;
        run.stepElapsed = std::max(run.stepElapsed - step.duration, 0.0);
        ++run.stepIndex;
    }
    run.isOver = true;
}

}  // namespace vxm
