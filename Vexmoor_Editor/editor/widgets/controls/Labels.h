#pragma once

#include "Vexmoor_Editor/editor/widgets/core/View.h"
#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

#include <QImage>

#include <vector>

/// Widgets that only show something. All text is plain text.
namespace vxm::ui {

/// One line, shortened when there is no room.
View label(LiveText text, TextRole role = TextRole::body, Live<Tone> tone = Tone::primary);
/// Text that wraps.
View paragraph(LiveText text, TextRole role = TextRole::body, Live<Tone> tone = Tone::primary);
View symbolView(LiveText symbol, Live<Tone> tone = Tone::secondary, int size = metrics::symbolSize);
/// A symbol and one line of text.
View symbolLabel(LiveText symbol, LiveText text, TextRole role = TextRole::body, Live<Tone> tone = Tone::primary);
/// A symbol and text that wraps.
View notice(LiveText symbol, LiveText text, Live<Tone> tone = Tone::secondary, TextRole role = TextRole::body);
/// A heading with a quiet detail and any controls at its far end.
View sectionHeader(LiveText title, LiveText detail = {}, const std::vector<View>& controls = {});

/// A sprite with sharp pixels in a rounded square; the placeholder symbol stands in for a null image.
View spriteWell(Live<QImage> image, int side = 96, std::string placeholder = "square.dashed");
/// An outlined image with sharp pixels, fitted into `bounds` and no larger than that needs.
View imageView(Live<QImage> image, QSize bounds);
/// Shows that work of unknown length is going on.
View activityIndicator();

/// What a pane says in place of content.
struct EmptyState {
    std::string title{};
    std::string symbol{};
    std::string description{};
};

EmptyState noSearchResults(const std::string& searchText);
View emptyState(Live<EmptyState> state);

}  // namespace vxm::ui
