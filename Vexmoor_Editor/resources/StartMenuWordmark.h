#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/Error.h"
#include "Platform/base/Numbers.h"
#include "Platform/scene/Texture.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vxm {

class WADResourceStore;

/// A campaign's title art: rows of block characters, each one column of two stacked pixels.
class StartMenuWordmark {
public:
    static constexpr std::string_view resourcePath = "ui/start-menu-wordmark.json";
    static constexpr int stageCount = 4;

    /// The columns from `lowerBound` up to, but without, `upperBound`.
    struct BrightColumnBounds {
        Int lowerBound = 0;
        Int upperBound = 0;

        bool contains(Int column) const { return column >= lowerBound && column < upperBound; }
        bool operator==(const BrightColumnBounds&) const = default;
    };

    /// One row's textures for stages 1 to 4.
    using StageTextures = std::array<TexturePtr, stageCount>;

    /// Throws `StartMenuWordmarkError`.
    StartMenuWordmark(std::vector<std::string> rows, BrightColumnBounds brightColumnRange);

    /// Throws `WADResourceStoreError` for a missing file, and `StartMenuWordmarkError` for a bad one.
    static StartMenuWordmark load(const WADResourceStore& resourceStore);

    /// Throws `Error`.
    static StartMenuWordmark decode(const Bytes& json);

    const std::vector<std::string>& rows() const { return rows_; }
    BrightColumnBounds brightColumnRange() const { return brightColumnRange_; }
    Int rowCount() const { return std::ssize(cells_); }
    Int width() const { return std::ssize(cells_.front()); }

    /// `pixelRow` is 0 for the top half of a character and 1 for its bottom half.
    bool isInk(Int row, Int pixelRow, Int column) const;

    /// A row as `width()` by 2 pixels. Stages 1 to 3 are ever denser dithers of its cells; stage 4 is the row itself.
    TexturePtr makeWordmarkStageTexture(Int row, int stage) const;
    std::vector<StageTextures> makeWordmarkStageTextures() const;

    bool operator==(const StartMenuWordmark&) const = default;

private:
    bool columnHasInk(Int column) const;
    bool isTrimmed() const;
    bool brightRangeSitsOnItsOwnInk() const;
    bool isPainted(Int row, int stage, int x, int y) const;

    std::vector<std::string> rows_;
    BrightColumnBounds brightColumnRange_;
    /// The rows, one scalar to a column.
    std::vector<std::u32string> cells_;
};

/// A wordmark that breaks the rules of its file.
class StartMenuWordmarkError : public Error {
public:
    using Range = StartMenuWordmark::BrightColumnBounds;

    static StartMenuWordmarkError invalidResource(std::string_view path, std::string_view reason);
    static StartMenuWordmarkError invalidRows(const std::set<Int>& widths);
    static StartMenuWordmarkError invalidBrightRange(Range range, Int width);
    static StartMenuWordmarkError reversedBrightRange(Range range);
    static StartMenuWordmarkError invalidGlyphs(const std::set<std::string>& characters);
    static StartMenuWordmarkError detachedBrightRange(Range range);
    static StartMenuWordmarkError untrimmedRows();

private:
    using Error::Error;
};

}  // namespace vxm
