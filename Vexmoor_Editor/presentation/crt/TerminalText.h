#pragma once

#include "Platform/base/Numbers.h"
#include "Platform/scene/LabelNode.h"

#include <memory>
#include <string>
#include <vector>

namespace vxm {

using LabelPtr = std::shared_ptr<LabelNode>;

/// The active campaign's terminal font, which must have been prepared.
LabelNode::FontPtr terminalFont();
std::string terminalFontName();

/// The width of one terminal cell for each point of font size: the widest character's. Measured once for each font.
double terminalCharacterWidth(const LabelNode::FontPtr& font = terminalFont());

/// How a terminal label starts out.
struct TerminalLabelStyle {
    std::string name{};
    HorizontalAlignment horizontal = HorizontalAlignment::center;
    VerticalAlignment vertical = VerticalAlignment::center;
    double zPosition = 0;
};

LabelPtr addTerminalLabel(Node& parent, std::string text, Color color, const TerminalLabelStyle& style = {});

/// Sets what a layout sets of a label.
void placeLabel(LabelNode& label, double fontSize, Point position);

/// Gives the label `fontSize`, or as much of it as lets its frame fit `room`. Returns the size it was given.
double fitLabel(LabelNode& label, double fontSize, Size room);
double fitLabel(LabelNode& label, double fontSize, double width);

/// The least room between two texts, so that the glow leaves them apart: half the height of the lower of their lines,
/// a line of a paragraph as much as a single line's ink. Each frame is the label's own, in any coordinates that scale
/// it evenly, and so is the result.
double leastTextGap(const LabelNode& one, const Rect& oneFrame, const LabelNode& other, const Rect& otherFrame);

/// Moves a label down from where it stands, as far as it must go to keep the least text gap under `upper`, a label
/// of the same parent. Returns how far it moved: nothing for a font whose letters leave room at the given place.
double keepBelow(LabelNode& label, const LabelNode& upper);

/// The same for lines that must keep one size between them.
double fitLabels(const std::vector<LabelPtr>& labels, double fontSize, double width);

}  // namespace vxm
