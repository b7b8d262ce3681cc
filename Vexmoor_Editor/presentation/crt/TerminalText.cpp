#include "Vexmoor_Editor/presentation/crt/TerminalText.h"

#include "Platform/base/Fatal.h"
#include "Platform/base/IdentityCache.h"
#include "Platform/base/Text.h"
#include "Platform/media/FontFace.h"
#include "Vexmoor_Editor/resources/PreparedTerminalFont.h"
#include "Vexmoor_Editor/resources/WADFontInspection.h"

namespace vxm {
namespace {

constexpr double measuringSize = 100;
constexpr std::size_t rememberedFontCount = 8;

/// Text in no room at all stays a speck; a label cannot have a size of zero.
constexpr double smallestFontSize = 1e-6;
/// A wrapped label breaks anew at each size, so one proportional step may not be enough.
constexpr int fittingAttempts = 16;
/// Keeps rounding from leaving the fitted text a hair too large.
constexpr double fittingSlack = 0.999;

PreparedTerminalFont activeFont()
{
    auto font = PreparedTerminalFont::active();
    if (!font)
        fatal("A CRT scene was created before the campaign terminal font was prepared");
    return *std::move(font);
}

double measureCharacterWidth(const FontFace& font)
{
    double widest = 0;
    for (const std::string_view character : text::characters(WADFontInspection::terminalCharacterSet()))
        widest = std::max(widest, TextLayout::make(font, measuringSize, character).bounds.width);

    // A package can carry a font whose advances are all zero, and that must not stop the editor.
    return std::isfinite(widest) && widest > 0 ? widest / measuringSize : 1;
}

double fittingRatio(double extent, double room)
{
    return extent > std::max(room, 0.0) ? std::max(room, 0.0) / extent : 1;
}

}  // namespace

LabelNode::FontPtr terminalFont()
{
    return activeFont().face;
}

std::string terminalFontName()
{
    return activeFont().postScriptName;
}

double terminalCharacterWidth(const LabelNode::FontPtr& font)
{
    static IdentityCache<Bytes, double> widths(rememberedFontCount);
    return widths.get(font->bytes(), [&] { return measureCharacterWidth(*font); });
}

LabelPtr addTerminalLabel(Node& parent, std::string text, Color color, const TerminalLabelStyle& style)
{
    auto label = parent.add<LabelNode>(terminalFont(), std::move(text));
    label->setName(style.name);
    label->setFontColor(color);
    label->setAlignment(style.horizontal, style.vertical);
    label->setZPosition(style.zPosition);
    return label;
}

void placeLabel(LabelNode& label, double fontSize, Point position)
{
    label.setFontSize(fontSize);
    label.setPosition(position);
}

double fitLabel(LabelNode& label, double fontSize, Size room)
{
    label.setFontSize(fontSize);
    for (int attempt = 0; attempt < fittingAttempts; ++attempt) {
        const Rect frame = label.frame();
        const double ratio = std::min(fittingRatio(frame.width, room.width), fittingRatio(frame.height, room.height));
        if (ratio >= 1)
            break;
        label.setFontSize(std::max(label.fontSize() * ratio * fittingSlack, smallestFontSize));
    }
    return label.fontSize();
}

double fitLabel(LabelNode& label, double fontSize, double width)
{
    return fitLabel(label, fontSize, Size{width, infinity});
}

double leastTextGap(const LabelNode& one, const Rect& oneFrame, const LabelNode& other, const Rect& otherFrame)
{
    const auto lineHeight = [](const LabelNode& label, const Rect& frame) {
        const TextLayout& layout = label.layout();
        return layout.bounds.height > 0 ? layout.lineHeight * frame.height / layout.bounds.height : 0;
    };
    return std::min(lineHeight(one, oneFrame), lineHeight(other, otherFrame)) / 2;
}

double keepBelow(LabelNode& label, const LabelNode& upper)
{
    const Rect frame = label.frame();
    const Rect above = upper.frame();
    const double drop = std::max(frame.maxY() - (above.minY() - leastTextGap(label, frame, upper, above)), 0.0);
    label.setPosition(label.position() - Vector{0, drop});
    return drop;
}

double fitLabels(const std::vector<LabelPtr>& labels, double fontSize, double width)
{
    for (const LabelPtr& label : labels)
        fontSize = fitLabel(*label, fontSize, width);
    for (const LabelPtr& label : labels)
        label->setFontSize(fontSize);
    return fontSize;
}

}  // namespace vxm
