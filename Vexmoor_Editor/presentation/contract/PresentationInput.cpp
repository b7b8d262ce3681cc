#include "Vexmoor_Editor/presentation/contract/PresentationInput.h"

#include "Platform/base/Fatal.h"

namespace vxm {

bool PresentationInputSession::setOwner(PresentationInputOwner owner)
{
    if (owner == owner_)
        return false;
    owner_ = owner;
    if (ownerDidChange)
        ownerDidChange(owner);
    return true;
}

PresentationPointerSample::PresentationPointerSample(PresentationPointerID id, Point viewLocation, Point sceneLocation,
                                                     PresentationPointerKind kind)
    : id(id), viewLocation(viewLocation), sceneLocation(sceneLocation), kind(kind)
{
    require(viewLocation.isFinite() && sceneLocation.isFinite(), "Presentation pointer locations must be finite");
}

PresentationHoverSample::PresentationHoverSample(Point viewLocation, Point sceneLocation)
    : viewLocation(viewLocation), sceneLocation(sceneLocation)
{
    require(viewLocation.isFinite() && sceneLocation.isFinite(), "Presentation hover locations must be finite");
}

PresentationScrollSample::PresentationScrollSample(Point viewLocation, Point sceneLocation, double delta,
                                                   bool isLineBased)
    : viewLocation(viewLocation), sceneLocation(sceneLocation), delta(delta), isLineBased(isLineBased)
{
    require(viewLocation.isFinite() && sceneLocation.isFinite() && std::isfinite(delta) && delta != 0,
            "Presentation scrolling requires finite locations and a nonzero finite delta");
}

}  // namespace vxm
