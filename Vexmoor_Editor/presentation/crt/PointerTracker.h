#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationInput.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace vxm {

using PointerSamples = std::span<const PresentationPointerSample>;

/// Which of a screen's targets is pressed and which is hovered. It follows one press at a time, which activates its
/// target when it is released over it, without a drag and without the targets having changed their meaning.
template <class Target>
class PointerTracker {
public:
    struct Outcome {
        /// A press began or ended, so the screen should be redrawn.
        bool didChange = false;
        std::optional<Target> activated{};
    };

    /// `hitTest` takes a scene location and returns the target there, as an optional.
    template <class HitTest>
    Outcome handle(PresentationPointerPhase phase, PointerSamples samples, HitTest&& hitTest)
    {
        for (const PresentationPointerSample& sample : samples) {
            if (phase == PresentationPointerPhase::began) {
                if (!isPressing() && begin(sample, hitTest(sample.sceneLocation)))
                    return {.didChange = true};
            } else if (capture_.active && sample.id == capture_.active->pointerID) {
                return follow(phase, sample, hitTest(sample.sceneLocation));
            }
        }
        return {};
    }

    bool isPressing() const { return capture_.active.has_value(); }
    /// The target on which the press began, wherever the pointer is now.
    std::optional<Target> pressed() const
    {
        return capture_.active ? std::optional(capture_.active->token.target) : std::nullopt;
    }
    bool isOverPressedTarget() const { return isPressing() && isOverTarget_; }

    const std::optional<Target>& hovered() const { return hovered_; }
    /// Returns whether that changed anything.
    bool setHovered(const std::optional<Target>& target) { return std::exchange(hovered_, target) != target; }
    bool clearHover() { return setHovered(std::nullopt); }

    /// A press that is under way stays drawn, but can no longer activate.
    void targetsDidChangeMeaning() { ++semanticRevision_; }
    void cancelPress() { capture_.active.reset(); }
    /// Forgets the press and the hover.
    void reset()
    {
        cancelPress();
        clearHover();
    }

private:
    struct PointerToken {
        Target target;
        std::uint64_t semanticRevision = 0;

        bool operator==(const PointerToken&) const = default;
    };

    bool begin(const PresentationPointerSample& sample, const std::optional<Target>& hit)
    {
        if (hit)
            capture_.begin(sample, {*hit, semanticRevision_});
        isOverTarget_ = hit.has_value();
        return isOverTarget_;
    }

    Outcome follow(PresentationPointerPhase phase, const PresentationPointerSample& sample,
                   const std::optional<Target>& hit)
    {
        isOverTarget_ = hit == pressed();
        const auto token = hit ? std::optional(PointerToken{*hit, semanticRevision_}) : std::nullopt;
        const auto result = capture_.update(phase, sample, token);
        if (!result)
            return {};
        return {.didChange = true, .activated = result->isReleased() ? hit : std::nullopt};
    }

    PresentationPointerTargetCapture<PointerToken> capture_;
    std::optional<Target> hovered_;
    std::uint64_t semanticRevision_ = 0;
    bool isOverTarget_ = false;
};

}  // namespace vxm
