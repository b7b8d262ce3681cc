#pragma once

#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vxm {

/// The document of one window with its undo and redo steps, and whether it differs from what was saved.
class DocumentHistory {
public:
    static constexpr std::string_view defaultActionName = "Edit";

    /// Starts out as saved.
    explicit DocumentHistory(VexmoorMapDocument model) : current_{std::move(model)} {}

    const VexmoorMapDocument& model() const { return current_.model; }

    /// Makes the value current as one undo step, and drops the redo steps. False, with nothing done, for a value that
    /// equals the current one.
    bool updateModel(VexmoorMapDocument model, std::string_view actionName = defaultActionName);

    /// Runs any number of mutations on a copy and then updates the model. When `mutate` throws, nothing has changed.
    bool edit(const std::function<void(VexmoorMapDocument&)>& mutate, std::string_view actionName = defaultActionName);

    bool canUndo() const { return !undoSteps_.empty(); }
    bool canRedo() const { return !redoSteps_.empty(); }

    // False when there is no step. A step that has been undone or redone goes by the default name.
    bool undo() { return travel(undoSteps_, redoSteps_); }
    bool redo() { return travel(redoSteps_, undoSteps_); }

    // Empty when there is no step.
    std::string undoActionName() const { return canUndo() ? undoSteps_.back().actionName : std::string(); }
    std::string redoActionName() const { return canRedo() ? redoSteps_.back().actionName : std::string(); }

    /// Tells the states of this history apart: each update makes a new one, and undo and redo bring back old ones.
    std::uint64_t revision() const { return current_.revision; }

    /// Undoing or redoing back to the saved state clears it.
    bool isEdited() const { return current_.revision != savedRevision_; }

    void markSaved() { savedRevision_ = current_.revision; }

    /// Starts afresh from a value that was just read.
    void reset(VexmoorMapDocument model);

private:
    struct State {
        VexmoorMapDocument model;
        std::uint64_t revision = 0;
    };

    struct Step {
        State state;
        std::string actionName;
    };

    bool travel(std::vector<Step>& from, std::vector<Step>& to);

    State current_;
    std::vector<Step> undoSteps_;
    std::vector<Step> redoSteps_;
    std::uint64_t lastRevision_ = 0;
    std::uint64_t savedRevision_ = 0;
};

}  // namespace vxm
