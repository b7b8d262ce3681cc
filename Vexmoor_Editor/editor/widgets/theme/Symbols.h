#pragma once

#include "Vexmoor_Editor/editor/widgets/theme/Theme.h"

#include <QIcon>

#include <string_view>
#include <vector>

class QPainter;

/// Symbols are named as in `symbols.txt`, which maps each name to a drawing; add a line there for a new one.
namespace vxm::ui {

/// Draws the symbol as large as fits into `bounds`, sharp at the painter's scale.
/// An unknown name is logged and drawn as a question mark.
void paintSymbol(QPainter& painter, std::string_view name, const QRectF& bounds, const QColor& color);

/// An icon that follows the appearance; empty for an empty name.
QIcon symbolIcon(std::string_view name, Tone tone = Tone::primary);

std::vector<std::string_view> symbolNames();

}  // namespace vxm::ui
