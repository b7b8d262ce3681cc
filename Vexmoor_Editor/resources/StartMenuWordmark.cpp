#include "Vexmoor_Editor/resources/StartMenuWordmark.h"

#include "Platform/base/Color.h"
#include "Platform/base/JsonReader.h"
#include "Platform/base/Text.h"
#include "Platform/media/Image.h"
#include "Vexmoor_Editor/resources/Quoting.h"
#include "Vexmoor_Editor/resources/WADResourceStore.h"

#include <algorithm>

namespace vxm {
namespace {

using WordmarkError = StartMenuWordmarkError;

constexpr char32_t blank = U' ';
constexpr char32_t fullBlock = U'█';
constexpr char32_t upperBlock = U'▀';
constexpr char32_t lowerBlock = U'▄';
constexpr std::array allowedGlyphs{" ", "█", "▀", "▄"};

constexpr int pixelRowCount = 2;
constexpr Color dimGreen{0.2, 1, 0.2, 0.35};
constexpr Color textGreen{0.2, 1, 0.2};
constexpr Color highlightGreen{0.8, 1, 0.8};

Pixel premultiplied(const Color& color)
{
    const auto byte = [&](double channel) {
        return static_cast<std::uint8_t>(std::lround(channel * color.alpha * 255));
    };
    return {byte(color.red), byte(color.green), byte(color.blue), byte(1)};
}

Int sharedWidth(const std::vector<std::string>& rows)
{
    std::set<Int> widths;
    for (const std::string& row : rows)
        widths.insert(static_cast<Int>(text::characterCount(row)));
    if (widths.size() != 1 || widths.contains(0))
        throw WordmarkError::invalidRows(widths);
    return *widths.begin();
}

void checkGlyphs(const std::vector<std::string>& rows)
{
    std::set<std::string> offending;
    for (const std::string& row : rows) {
        for (const std::string_view character : text::characters(row)) {
            if (std::ranges::find(allowedGlyphs, character) == allowedGlyphs.end())
                offending.emplace(character);
        }
    }
    if (!offending.empty())
        throw WordmarkError::invalidGlyphs(offending);
}

}  // namespace

StartMenuWordmark::StartMenuWordmark(std::vector<std::string> rows, BrightColumnBounds brightColumnRange)
    : rows_(std::move(rows)), brightColumnRange_(brightColumnRange)
{
    const auto [lowerBound, upperBound] = brightColumnRange;
    if (lowerBound > upperBound)
        throw WordmarkError::reversedBrightRange(brightColumnRange);
    const Int width = sharedWidth(rows_);
    if (lowerBound == upperBound || lowerBound < 0 || upperBound > width)
        throw WordmarkError::invalidBrightRange(brightColumnRange, width);
    checkGlyphs(rows_);

    std::ranges::transform(rows_, std::back_inserter(cells_), text::scalars);
    if (!isTrimmed())
        throw WordmarkError::untrimmedRows();
    if (!brightRangeSitsOnItsOwnInk())
        throw WordmarkError::detachedBrightRange(brightColumnRange);
}

StartMenuWordmark StartMenuWordmark::load(const WADResourceStore& resourceStore)
{
    const Bytes json = resourceStore.loadedResource(resourcePath);
    try {
        return decode(json);
    } catch (const Error& error) {
        throw WordmarkError::invalidResource(resourcePath, error.what());
    }
}

StartMenuWordmark StartMenuWordmark::decode(const Bytes& json)
{
    const JsonReader reader(json.view());
    const JsonObject root = reader.root().object();
    std::vector<std::string> rows;
    for (const JsonValue row : root.at("rows").array())
        rows.emplace_back(row.string());
    const JsonObject range = root.at("brightColumnRange").object();
    return {std::move(rows), {range.at("lowerBound").integer(), range.at("upperBound").integer()}};
}

bool StartMenuWordmark::isInk(Int row, Int pixelRow, Int column) const
{
    require(row >= 0 && row < rowCount() && column >= 0 && column < width(),
            "Start menu wordmark pixel requested outside its bounds");
    if (pixelRow < 0 || pixelRow >= pixelRowCount)
        fatal(fmt::format("Start menu wordmark pixel row must be 0 or 1; received {}", pixelRow));
    const char32_t glyph = cells_[row][column];
    return glyph == fullBlock || glyph == (pixelRow == 0 ? upperBlock : lowerBlock);
}

TexturePtr StartMenuWordmark::makeWordmarkStageTexture(Int row, int stage) const
{
    require(row >= 0 && row < rowCount() && stage >= 1 && stage <= stageCount, "The wordmark has no such row or stage");
    Image image(static_cast<int>(width()), pixelRowCount);
    for (int x = 0; x < image.width(); ++x) {
        const bool isBright = stage == stageCount && brightColumnRange_.contains(x);
        const Pixel ink = premultiplied(stage == 1 ? dimGreen : isBright ? highlightGreen : textGreen);
        for (int y = 0; y < pixelRowCount; ++y) {
            if (isPainted(row, stage, x, y))
                image.at(x, y) = ink;
        }
    }
    return Texture::make(std::move(image));
}

std::vector<StartMenuWordmark::StageTextures> StartMenuWordmark::makeWordmarkStageTextures() const
{
    std::vector<StageTextures> textures(cells_.size());
    for (Int row = 0; row < rowCount(); ++row) {
        for (int stage = 1; stage <= stageCount; ++stage)
            textures[row][stage - 1] = makeWordmarkStageTexture(row, stage);
    }
    return textures;
}

bool StartMenuWordmark::columnHasInk(Int column) const
{
    return std::ranges::any_of(cells_, [&](const std::u32string& row) { return row[column] != blank; });
}

bool StartMenuWordmark::isTrimmed() const
{
    const auto hasInk = [](const std::u32string& row) { return row.find_first_not_of(blank) != row.npos; };
    return hasInk(cells_.front()) && hasInk(cells_.back()) && columnHasInk(0) && columnHasInk(width() - 1);
}

bool StartMenuWordmark::brightRangeSitsOnItsOwnInk() const
{
    const auto [lowerBound, upperBound] = brightColumnRange_;
    return columnHasInk(lowerBound) && columnHasInk(upperBound - 1) &&
           (lowerBound == 0 || !columnHasInk(lowerBound - 1));
}

bool StartMenuWordmark::isPainted(Int row, int stage, int x, int y) const
{
    if (cells_[row][x] == blank)
        return false;
    switch (stage) {
    case 1: return x % 2 == 0 && y == 0;
    case 2: return (x + y) % 2 == 0;
    case 3: return x % 2 == 0 || y == 0;
    default: return isInk(row, y, x);
    }
}

WordmarkError WordmarkError::invalidResource(std::string_view path, std::string_view reason)
{
    return WordmarkError(fmt::format("VXM WAD wordmark '{}' is invalid: {}", path, reason));
}

WordmarkError WordmarkError::invalidRows(const std::set<Int>& widths)
{
    return WordmarkError(
        fmt::format("Start menu wordmark rows must be nonempty and share one nonzero width; received widths [{}]",
                    fmt::join(widths, ", ")));
}

WordmarkError WordmarkError::invalidBrightRange(Range range, Int width)
{
    return WordmarkError(fmt::format("Start menu wordmark bright range {}..<{} is empty or exceeds row width {}",
                                     range.lowerBound, range.upperBound, width));
}

WordmarkError WordmarkError::reversedBrightRange(Range range)
{
    return WordmarkError(fmt::format("Start menu wordmark bright range lower bound {} exceeds upper bound {}",
                                     range.lowerBound, range.upperBound));
}

WordmarkError WordmarkError::invalidGlyphs(const std::set<std::string>& characters)
{
    std::vector<std::string> quoted;
    std::ranges::transform(characters, std::back_inserter(quoted), quotedText);
    return WordmarkError(fmt::format("Start menu wordmark contains unaudited glyphs: [{}]", fmt::join(quoted, ", ")));
}

WordmarkError WordmarkError::detachedBrightRange(Range range)
{
    return WordmarkError(fmt::format("Start menu wordmark bright range {}..<{} does not sit on its own ink",
                                     range.lowerBound, range.upperBound));
}

WordmarkError WordmarkError::untrimmedRows()
{
    return WordmarkError("Start menu wordmark rows are not trimmed to their ink bounds");
}

}  // namespace vxm
