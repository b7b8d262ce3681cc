#pragma once

#include <QColor>
#include <QFont>

namespace vxm::ui {

enum class Appearance { light, dark };

enum class TextRole {
    title,
    title3,
    headline,
    body,
    subheadline,
    sectionTitle,
    caption,
    caption2,
    monospaced,
    monospacedEmphasis
};

/// The colour of a text or symbol, by meaning.
enum class Tone { primary, secondary, disabled, accent, onAccent, error, warning, success, favorite };

/// The colour of an area, by meaning.
enum class Surface {
    window,   ///< Panes, forms and bars.
    sidebar,  ///< The window's outermost list.
    content,  ///< Lists, grids and the groups of a form.
    canvas,   ///< Around a level.
    control,  ///< Buttons and pickers.
    field,    ///< Text fields.
    popup,    ///< Menus and tooltips.
    // These are translucent, and go over any of the above.
    well,
    hover,
    pressed,
    accentTint,
    separator,
    outline,
};

namespace metrics {
inline constexpr int margin = 16;
inline constexpr int spacing = 8;
inline constexpr int radius = 6;
inline constexpr int controlHeight = 26;
inline constexpr int symbolSize = 16;
}  // namespace metrics

/// Gives the application its style, font and colours; call it once, before making any widget.
/// The appearance follows the desktop unless `VXM_APPEARANCE` is `light` or `dark`.
void installTheme();

Appearance appearance();
void setAppearance(Appearance appearance);

/// Ask while painting rather than keeping the result: the appearance can change.
QColor color(Tone tone);
QColor color(Surface surface);
QFont font(TextRole role);

}  // namespace vxm::ui
