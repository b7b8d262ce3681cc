#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationInput.h"

namespace vxm {

class Node;

/// A node whose look depends on the input owner, and which may hold a pointer press.
class CRTInputResponder {
public:
    virtual ~CRTInputResponder() = default;

    /// Redraws when the owner is another.
    virtual void setPresentationInputOwner(PresentationInputOwner owner) = 0;
    virtual void cancelPress() {}

    /// Whether `propagateInputOwner` reaches it.
    bool followsPresentationInputSession = true;
};

/// Gives the owner to every button, list row and settings panel at or below `node`.
void propagateInputOwner(PresentationInputOwner owner, Node& node);

/// Cancels the press of every button at or below `node`.
void releasePointerCaptures(Node& node);

}  // namespace vxm
