#include "Vexmoor_Editor/editor/document/DocumentHistory.h"

#include <utility>

namespace vxm {

bool DocumentHistory::updateModel(VexmoorMapDocument model, std::string_view actionName)
{
    if (model == current_.model)
        return false;
    undoSteps_.push_back({current_, std::string(actionName)});
    redoSteps_.clear();
    current_ = {std::move(model), ++lastRevision_};
    return true;
}

bool DocumentHistory::edit(const std::function<void(VexmoorMapDocument&)>& mutate, std::string_view actionName)
{
    VexmoorMapDocument edited = model();
    mutate(edited);
    return updateModel(std::move(edited), actionName);
}

void DocumentHistory::reset(VexmoorMapDocument model)
{
    undoSteps_.clear();
    redoSteps_.clear();
    current_ = {std::move(model), ++lastRevision_};
    markSaved();
}

bool DocumentHistory::travel(std::vector<Step>& from, std::vector<Step>& to)
{
    if (from.empty())
        return false;
    to.push_back({current_, std::string(defaultActionName)});
    current_ = std::move(from.back().state);
    from.pop_back();
    return true;
}

}  // namespace vxm
