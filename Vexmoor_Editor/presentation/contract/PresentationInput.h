#pragma once

#include "Platform/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace vxm {

/// The kind of input that the player used last, which decides the highlight that scenes show.
enum class PresentationInputOwner { touch, pointer, focus };

/// The input owner that a renderer shares with the scenes it presents.
class PresentationInputSession {
public:
    explicit PresentationInputSession(PresentationInputOwner owner) : owner_(owner) {}

    PresentationInputOwner owner() const { return owner_; }
    /// Returns whether the owner changed; only then does `ownerDidChange` run.
    bool setOwner(PresentationInputOwner owner);

    std::function<void(PresentationInputOwner)> ownerDidChange;

private:
    PresentationInputOwner owner_;
};

/// Names one press from its beginning to its end.
struct PresentationPointerID {
    std::uint64_t rawValue = 0;

    auto operator<=>(const PresentationPointerID&) const = default;
};

enum class PresentationPointerKind { direct, indirect };
enum class PresentationPointerPhase { began, moved, ended, cancelled };

/// Where a press is. View locations are in points from the view's top left, y down; scene locations are in the
/// coordinates of the scene that receives the sample.
struct PresentationPointerSample {
    PresentationPointerSample(PresentationPointerID id, Point viewLocation, Point sceneLocation,
                              PresentationPointerKind kind = PresentationPointerKind::indirect);

    PresentationPointerID id;
    Point viewLocation;
    Point sceneLocation;
    PresentationPointerKind kind;

    bool operator==(const PresentationPointerSample&) const = default;
};

/// Where the cursor is while nothing is pressed.
struct PresentationHoverSample {
    PresentationHoverSample(Point viewLocation, Point sceneLocation);

    Point viewLocation;
    Point sceneLocation;

    bool operator==(const PresentationHoverSample&) const = default;
};

/// One step of vertical scrolling.
struct PresentationScrollSample {
    PresentationScrollSample(Point viewLocation, Point sceneLocation, double delta, bool isLineBased);

    Point viewLocation;
    Point sceneLocation;
    /// Towards the end of a list, in view points or in lines; never zero.
    double delta;
    bool isLineBased;

    bool operator==(const PresentationScrollSample&) const = default;
};

enum class PresentationKey { w, a, s, d, upArrow, downArrow, leftArrow, rightArrow, space, returnOrEnter, escape, f1 };

struct PresentationKeyEvent {
    PresentationKey key;
    bool isDown;

    bool operator==(const PresentationKeyEvent&) const = default;
};

/// How a captured press ended: on the target it began on, or abandoned.
template <class Token>
struct PresentationPointerCaptureResult {
    enum class Kind { released, cancelled };

    Kind kind;
    Token token;

    bool isReleased() const { return kind == Kind::released; }
    bool operator==(const PresentationPointerCaptureResult&) const = default;
};

/// Follows a press that began on a button or a row, which `Token` names, until it activates it or is abandoned.
template <class Token>
struct PresentationPointerTargetCapture {
    using Result = PresentationPointerCaptureResult<Token>;

    /// A press that travels this many view points is a drag.
    static constexpr double dragDistance = 10;

    struct Active {
        PresentationPointerID pointerID;
        Point startLocation;
        Token token;
    };

    std::optional<Active> active;

    void begin(const PresentationPointerSample& sample, Token token)
    {
        active = Active{sample.id, sample.viewLocation, std::move(token)};
    }

    /// `hitToken` names the target under the sample.
    std::optional<Result> update(PresentationPointerPhase phase, const PresentationPointerSample& sample,
                                 const std::optional<Token>& hitToken)
    {
        using enum PresentationPointerPhase;
        if (!active || sample.id != active->pointerID || phase == began)
            return std::nullopt;
        const bool isDrag =
            (sample.viewLocation - active->startLocation).lengthSquared() >= dragDistance * dragDistance;
        if (phase == moved && !isDrag)
            return std::nullopt;

        const bool activates = phase == ended && !isDrag && hitToken == active->token;
        Result result{activates ? Result::Kind::released : Result::Kind::cancelled, std::move(active->token)};
        active.reset();
        return result;
    }
};

}  // namespace vxm
