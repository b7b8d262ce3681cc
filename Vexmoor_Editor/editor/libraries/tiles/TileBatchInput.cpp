#include "Vexmoor_Editor/editor/libraries/tiles/TileBatchInput.h"

#include "Vexmoor_Editor/editor/document/DefinitionNames.h"
#include "Vexmoor_Editor/editor/document/edits/TileEdits.h"

namespace vxm {

TileBatchInput::TileBatchInput(const VexmoorMapDocument& document,
                               const std::optional<WADImagePath>& preferredImagePath)
    : imagePath(initialImagePath(document, preferredImagePath)), startingNumber(nextTileNumber(document.campaign()))
{
    resetSelection(document);
}

void TileBatchInput::resetSelection(const VexmoorMapDocument& document)
{
    const AtlasCells cells(imageDimensions(document, imagePath));
    selection = cells.empty() ? AtlasCellSet{} : AtlasCellSet{cells[0]};
}

std::vector<std::string> TileBatchInput::generatedNames(const VXMMap& map) const
{
    const DisplayNames taken = displayNames(map.tiles);
    const std::string prefix = text::trimmed(namePrefix);
    std::vector<std::string> names;
    // Wider than the starting number, so that counting goes on past the largest that can be typed.
    for (__int128_t number = startingNumber; names.size() < selection.size(); ++number) {
        if (std::string name = fmt::format("{} {}", prefix, number); !taken.contains(name))
            names.push_back(std::move(name));
    }
    return names;
}

std::string TileBatchInput::generatedNamesSummary(const VXMMap& map) const
{
    const std::vector<std::string> names = generatedNames(map);
    if (names.empty())
        return "No names";
    return names.size() == 1 ? names.front() : fmt::format("{} … {}", names.front(), names.back());
}

std::string TileBatchInput::confirmTitle() const
{
    return selection.size() == 1 ? "Add Tile" : fmt::format("Add {} Tiles", selection.size());
}

InputProblem TileBatchInput::validationError(const VexmoorMapDocument& document) const
{
    if (InputProblem problem = missingImageProblem(document, imagePath))
        return problem;
    if (selection.empty())
        return "Select at least one atlas cell.";
    if (text::isBlank(namePrefix))
        return "Name prefix must not be empty.";
    if (startingNumber < 1)
        return "Starting number must be 1 or greater.";
    return std::nullopt;
}

Identifier TileBatchInput::store(VexmoorMapDocument& document) const
{
    require(imagePath.has_value(), "Tiles are stored only once they have an image");
    std::vector<std::string> names = generatedNames(document.campaign());
    std::vector<TileBatchItem> items;
    for (const AtlasCellCoordinate cell : selection)
        items.push_back({cell.x, cell.y, std::move(names[items.size()])});
    return edits::addStaticTiles(document, *imagePath, items, collidable, blocksVision).front();
}

}  // namespace vxm
