#include "tools/starter/PixelArt.h"

#include "Platform/base/Utility.h"
#include "tools/starter/SourceText.h"

#include <charconv>
#include <cmath>

namespace vxm::starter {
namespace {

/// The colour of each glyph that pictures are written in.
class Palette {
public:
    explicit Palette(const SourceText& source)
    {
        for (const Section& ramp : source.sections()) {
            for (const std::string_view line : ramp.lines)
                colours_[line.front()] = parseColour(words(line).back());
        }
    }

    Pixel operator[](char glyph) const
    {
        if (const Pixel* colour = lookup(colours_, glyph))
            return *colour;
        throw SourceError("Not in the palette", std::string(1, glyph));
    }

private:
    static Pixel parseColour(std::string_view digits)
    {
        std::uint32_t value = 0;
        const char* end = std::from_chars(digits.begin(), digits.end(), value, 16).ptr;
        if (end != digits.end() || (digits.size() != 6 && digits.size() != 8))
            throw SourceError("Not a colour", digits);
        const std::uint32_t rgba = digits.size() == 6 ? value << 8 | 0xFF : value;
        return Pixel::fromStraight(rgba >> 24, rgba >> 16, rgba >> 8, rgba);
    }

    std::map<char, Pixel> colours_;
};

/// Spaces only set the frames of a sheet apart for the reader.
std::string withoutSpaces(std::string_view line)
{
    std::string row(line);
    std::erase(row, ' ');
    return row;
}

Image drawPicture(const Section& section, const Palette& palette)
{
    if (section.lines.empty())
        throw SourceError("Empty picture", section.name);
    Image picture(withoutSpaces(section.lines.front()).size(), section.lines.size());
    for (int y = 0; y < picture.height(); ++y) {
        const std::string row = withoutSpaces(section.lines[y]);
        if (std::ssize(row) != picture.width())
            throw SourceError("Row of another width", section.lines[y]);
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = palette[row[x]];
    }
    return picture;
}

constexpr int radarSide = 32;
constexpr int radarSectorCount = 16;

/// Paints the pixels of one radar frame that `covers` accepts. It is given their offsets from the centre along and
/// across the sector's bearing; sectors run clockwise from straight up.
Image drawRadarFrame(int sector, Pixel colour, bool covers(double along, double across))
{
    const double bearing = 2 * pi * sector / radarSectorCount;
    Image frame(radarSide, radarSide);
    for (int y = 0; y < radarSide; ++y) {
        for (int x = 0; x < radarSide; ++x) {
            const double right = x + 0.5 - radarSide / 2;
            const double up = radarSide / 2 - y - 0.5;
            const double along = right * std::sin(bearing) + up * std::cos(bearing);
            const double across = right * std::cos(bearing) - up * std::sin(bearing);
            if (covers(along, std::abs(across)))
                frame.at(x, y) = colour;
        }
    }
    return frame;
}

/// The ring, then a pip for each sector: objectives in the top row, and enemies, nearer the tank, in the bottom row.
Image drawRadar(const Palette& palette)
{
    const auto ring = [](double along, double across) { return std::abs(std::hypot(along, across) - 13) < 0.5; };
    const auto arrowhead = [](double along, double across) { return along > 13.2 && along + across < 16.2; };
    const auto dash = [](double along, double across) { return along > 11.2 && along < 13.2 && across < 1.7; };

    Image sheet((1 + radarSectorCount) * radarSide, 2 * radarSide);
    sheet.paste(drawRadarFrame(0, palette['j'], ring), 0, 0);
    for (int sector = 0; sector < radarSectorCount; ++sector) {
        const int left = (1 + sector) * radarSide;
        sheet.paste(drawRadarFrame(sector, palette['e'], arrowhead), left, 0);
        sheet.paste(drawRadarFrame(sector, palette['r'], dash), left, radarSide);
    }
    return sheet;
}

}  // namespace

std::map<std::string, Image> drawPictures()
{
    const Palette palette(SourceText(sourceFile("palette.txt")));
    std::map<std::string, Image> pictures{{"ring.png", drawRadar(palette)}};
    for (const std::string_view file : sourceFiles("art/")) {
        const SourceText source(file);
        for (const Section& section : source.sections())
            pictures.emplace(section.name, drawPicture(section, palette));
    }
    return pictures;
}

}  // namespace vxm::starter
