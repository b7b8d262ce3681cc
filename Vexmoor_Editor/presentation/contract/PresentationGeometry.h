#pragma once

#include "Platform/base/Geometry.h"

#include <string>
#include <variant>
#include <vector>

namespace vxm {

class Scene;

/// The short side, in points, that the gameplay picture and the reference resolutions aim at.
inline constexpr double referenceShortSide = 216;

/// The margins of a view that are not safe to use, in view points.
struct PresentationInsets {
    PresentationInsets() = default;
    PresentationInsets(double top, double left, double bottom, double right);

    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const PresentationInsets&) const = default;
};

/// The measured geometry of the view: its size in points and in pixels.
struct PresentationMetrics {
    PresentationMetrics(Size viewSize, Size drawableSize, PresentationInsets safeAreaInsets = {});

    Size viewSize;
    Size drawableSize;
    PresentationInsets safeAreaInsets;

    bool operator==(const PresentationMetrics&) const = default;
};

/// Where a scene's coordinates lie when it fills a view.
struct PresentationSceneGeometry {
    PresentationSceneGeometry(const Scene& scene, const PresentationMetrics& metrics);

    Size viewSize;
    Rect sceneFrame;
    Rect safeRect;
    Size sceneUnitsPerViewPoint;

    bool operator==(const PresentationSceneGeometry&) const = default;
};

/// A whole scene size of the same shape whose short side is `multiplier` times the reference one.
Size referenceResolution(Size presentationSize, double multiplier);

/// The usable width divided by the usable height that a profile admits, both bounds included.
struct AspectRatioRange {
    double lower = 0;
    double upper = 0;

    bool operator==(const AspectRatioRange&) const = default;
};

/// One reason for which a view's geometry is not fit for play.
struct PresentationGeometryViolation {
    struct UsableWidth {
        double actual;
        double minimum;
        bool operator==(const UsableWidth&) const = default;
    };
    struct UsableHeight {
        double actual;
        double minimum;
        bool operator==(const UsableHeight&) const = default;
    };
    struct RequiresLandscape {
        Size actualSize;
        bool operator==(const RequiresLandscape&) const = default;
    };
    struct UnsupportedAspectRatio {
        double actual;
        AspectRatioRange supported;
        bool operator==(const UnsupportedAspectRatio&) const = default;
    };

    std::variant<UsableWidth, UsableHeight, RequiresLandscape, UnsupportedAspectRatio> reason;

    std::string description() const;
    bool operator==(const PresentationGeometryViolation&) const = default;
};

struct PresentationGeometrySnapshot;
struct PresentationGeometryRejection;
using PresentationGeometryAdmission = std::variant<PresentationGeometrySnapshot, PresentationGeometryRejection>;

/// The geometry rules of one kind of host.
struct PresentationGeometryProfile {
    std::string name;
    /// For the host's layout; the admission does not judge it.
    Size minimumViewSize;
    Size minimumUsableSize;
    AspectRatioRange supportedAspectRatio;

    static PresentationGeometryProfile editorPlaytest();

    PresentationGeometryAdmission admit(const PresentationMetrics& metrics) const;
    bool operator==(const PresentationGeometryProfile&) const = default;
};

/// A geometry that a profile accepted.
struct PresentationGeometrySnapshot {
    PresentationGeometryProfile profile;
    PresentationMetrics metrics;
    /// From the view's bottom left.
    Rect usableViewRect;
    double aspectRatio;

    bool operator==(const PresentationGeometrySnapshot&) const = default;
};

/// A geometry that a profile refused, with at least one reason.
struct PresentationGeometryRejection {
    PresentationGeometryProfile profile;
    PresentationMetrics metrics;
    std::vector<PresentationGeometryViolation> violations;

    bool operator==(const PresentationGeometryRejection&) const = default;
};

/// How the gameplay picture covers the drawable with square blocks of whole pixels.
struct GameplayPixelGrid {
    explicit GameplayPixelGrid(Size drawableSize, double targetShortSide = referenceShortSide);

    Size drawableSize;
    /// Drawable pixels to a gameplay pixel.
    int scale = 1;
    Size logicalSize;
    /// The pixels left over on the left and at the bottom.
    Point letterboxOffset;
    Size contentSize;

    bool operator==(const GameplayPixelGrid&) const = default;
};

}  // namespace vxm
