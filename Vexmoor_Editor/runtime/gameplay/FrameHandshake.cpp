#include "Vexmoor_Editor/runtime/gameplay/FrameHandshake.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/Text.h"
#include "Vexmoor_Editor/runtime/effects/EffectMath.h"

#include <utility>

namespace vxm {

void FrameHandshake::receiveActiveElapsedTime(double elapsed)
{
    if (!isFiniteNonNegative(elapsed))
        fatal("Gameplay received invalid active elapsed time " + text::describe(elapsed));
    require(!pendingElapsedTime_, "Gameplay received more than one active elapsed interval before updating");
    pendingElapsedTime_ = elapsed;
}

void FrameHandshake::receiveRenderFrameContext(std::uint64_t frameID)
{
    require(!pendingFrameID_, "Gameplay received more than one render telemetry frame context before updating");
    pendingFrameID_ = frameID;
}

void FrameHandshake::beginRendererPreparation()
{
    require(!isPreparing() && !pendingElapsedTime_ && !pendingFrameID_ && !frame_.rendererFrameID,
            "Gameplay renderer preparation overlapped another content update");
    preparation_ = Preparation::begun;
}

void FrameHandshake::preparationDidUpdate()
{
    require(preparation_ == Preparation::begun && !pendingElapsedTime_,
            "Gameplay renderer preparation entered an invalid update phase");
    preparation_ = Preparation::updated;
}

void FrameHandshake::preparationDidSimulatePhysics() const
{
    require(preparation_ == Preparation::updated,
            "Gameplay renderer preparation reached physics before its update callback");
}

void FrameHandshake::finishPreparation()
{
    require(preparation_ == Preparation::updated, "Gameplay renderer preparation finished before its update callback");
    preparation_ = Preparation::idle;
}

const GameplayFrame& FrameHandshake::beginFrame(double currentTime)
{
    if (!pendingElapsedTime_)
        fatal("Gameplay updated without an active presentation time interval");
    const double elapsed = *pendingElapsedTime_;
    pendingElapsedTime_.reset();
    require(!frame_.rendererFrameID, "Gameplay content update overlapped unfinished physics telemetry context");
    frame_ = {currentTime, elapsed, std::exchange(pendingFrameID_, {})};
    return frame_;
}

void FrameHandshake::dropTelemetryContext()
{
    pendingFrameID_.reset();
    frame_.rendererFrameID.reset();
}

}  // namespace vxm
