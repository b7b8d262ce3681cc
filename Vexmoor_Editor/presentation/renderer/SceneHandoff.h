#pragma once

namespace vxm {

/// First the old picture is lost, then the new one is acquired.
enum class SceneHandoffPhase { losing, acquiring };

/// How far a phase of the hand-off has come.
struct SceneHandoffProgress {
    SceneHandoffPhase phase;
    /// From 0 to 1.
    double progress;
    /// Counts thirtieths of a second.
    float frameIndex;
};

SceneHandoffProgress handoffProgress(SceneHandoffPhase phase, double elapsed);

}  // namespace vxm
