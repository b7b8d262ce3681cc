#pragma once

#include "Vexmoor_Editor/presentation/contract/PresentationGeometry.h"
#include "Vexmoor_Editor/runtime/rules/UpgradeTrack.h"

#include <expected>
#include <optional>

namespace vxm {

/// The kind of device, which decides how large the shop's text and targets are.
enum class UpgradePlatform { touch, mac, television };

/// What the shop is laid out for.
struct UpgradeLayoutContext {
    PresentationSceneGeometry geometry;
    UpgradePlatform platform = UpgradePlatform::mac;

    bool operator==(const UpgradeLayoutContext&) const = default;
};

/// The sizes that follow from a context, in scene units, before any text is measured.
struct UpgradeLayoutMetrics {
    explicit UpgradeLayoutMetrics(const UpgradeLayoutContext& context);

    double rowHeight() const { return std::max(2.1 * fontSize, minimumTarget.height); }
    double buttonWidth(double titleWidth) const { return std::max(minimumTarget.width, titleWidth + 2 * gap); }
    double detailWidth() const { return rightPane.width - 2 * gap; }

    /// Scene units to a view point.
    Size unit;
    /// The platform's, until the screen lowers it for a font that does not fit.
    double fontSize = 0;
    Size minimumTarget;
    double gap = 0;
    double verticalInset = 0;
    Rect leftPane;
    Rect rightPane;
};

/// The room that the shop's texts take at one font size.
struct UpgradeTextSizes {
    double balanceWidth = 0;
    double finishTitleWidth = 0;
    double addTitleWidth = 0;
    double undoTitleWidth = 0;
    /// The two texts of the widest row together.
    double rowWidth = 0;
    /// The four paragraphs, with the space around them.
    double detailHeight = 0;
};

/// Where each element of the shop lies.
struct UpgradeLayout {
    struct ScrollIndicator {
        Rect track;
        Rect thumb;
    };

    /// Fails with a description of what does not fit.
    static std::expected<UpgradeLayout, std::string> make(const UpgradeLayoutMetrics& metrics,
                                                          const UpgradeTextSizes& text, double listOffset);

    /// The whole row, even where the viewport cuts it.
    Rect rowRect(UpgradeTrack track) const;
    double clampedListOffset(double offset) const { return std::clamp(offset, 0.0, maximumListOffset); }
    /// The offset nearest to `offset` that shows all of the row.
    double listOffsetRevealing(UpgradeTrack track, double offset) const;

    Rect leftPane;
    Rect header;
    Rect finishButton;
    Rect separator;
    Rect listViewport;
    Rect divider;
    Rect rightPane;
    Rect previewViewport;
    Rect addButton;
    Rect undoButton;
    double rowHeight = 0;
    double listOffset = 0;
    double maximumListOffset = 0;
    /// Present exactly when the list overflows.
    std::optional<ScrollIndicator> scrollIndicator;
};

}  // namespace vxm
