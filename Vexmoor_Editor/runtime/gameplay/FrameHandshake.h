#pragma once

#include "Vexmoor_Editor/runtime/gameplay/GameplayFrame.h"

namespace vxm {

/// Collects what the renderer announces before an update, and holds it to its order of calls.
class FrameHandshake {
public:
    void receiveActiveElapsedTime(double elapsed);
    void receiveRenderFrameContext(std::uint64_t frameID);
    /// Announces an update in which only the geometry may change.
    void beginRendererPreparation();
    bool isPreparing() const { return preparation_ != Preparation::idle; }

    void preparationDidUpdate();
    void preparationDidSimulatePhysics() const;
    void finishPreparation();

    /// Uses up what was announced.
    const GameplayFrame& beginFrame(double currentTime);
    const GameplayFrame& frame() const { return frame_; }
    void finishFrame() { frame_.rendererFrameID.reset(); }
    void dropTelemetryContext();

private:
    enum class Preparation { idle, begun, updated };

    Preparation preparation_ = Preparation::idle;
    std::optional<double> pendingElapsedTime_;
    std::optional<std::uint64_t> pendingFrameID_;
    GameplayFrame frame_;
};

}  // namespace vxm
