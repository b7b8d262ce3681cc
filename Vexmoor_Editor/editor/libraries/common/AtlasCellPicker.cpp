#include "Vexmoor_Editor/editor/libraries/common/AtlasCellPicker.h"

#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/widgets/core/Images.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {
namespace {

constexpr int multipleGridHeight = 280;
constexpr int singleGridHeight = 200;
constexpr int gridMargin = 2;

/// The image that a picker shows, as it is whenever asked. There must be one.
struct Atlas {
    const Workspace& workspace;
    LiveImagePath imagePath;
    Int cellSize;

    std::optional<MapImageDimensions> dimensions() const { return workspace.document().imageDimensions(*imagePath()); }
    AtlasCells cells() const { return AtlasCells(dimensions(), cellSize); }
    AtlasCellSet usedCells() const { return cells().usedByTiles(workspace.campaign(), *imagePath()); }

    std::string sizeText() const
    {
        const auto size = dimensions();
        return size ? fmt::format("{0}×{1} · {2}×{2} cells", size->width, size->height, cellSize) : "";
    }

    std::optional<ui::EmptyState> emptyState() const
    {
        if (!cells().empty())
            return std::nullopt;
        return ui::EmptyState{"No Complete Cells", "square.dashed",
                              fmt::format("The image must contain at least one complete {0}×{0} cell.", cellSize)};
    }
};

std::string coordinateText(AtlasCellCoordinate cell)
{
    return fmt::format("{},{}", cell.x, cell.y);
}

ui::View caption(ui::LiveText text)
{
    return ui::label(std::move(text), ui::TextRole::caption, ui::Tone::secondary);
}

ui::Card cellCard(QImage image, AtlasCellCoordinate cell, bool isSelected)
{
    return {.title = coordinateText(cell),
            .image = std::move(image),
            .isSelected = isSelected,
            .accessibleText =
                fmt::format("Atlas cell {}, {}, {}", cell.x, cell.y, isSelected ? "Selected" : "Not selected")};
}

ui::CardGrid* cellGrid(const Atlas& atlas, std::function<bool(AtlasCellCoordinate)> isSelected,
                       std::function<void(AtlasCellCoordinate)> click)
{
    const auto sections = [=] {
        const AtlasCells cells = atlas.cells();
        ui::CardSection section;
        section.style = ui::CardStyle::cell;
        section.count = cells.size();
        section.card = [=, path = *atlas.imagePath()](std::size_t index) {
            const AtlasCellCoordinate cell = cells[index];
            const auto pixels = atlas.workspace.document().atlasCellImage(path, cell.x, cell.y, atlas.cellSize);
            return cellCard(ui::toQImage(pixels), cell, isSelected(cell));
        };
        section.activate = [=](std::size_t index) { click(cells[index]); };
        return std::vector{section};
    };
    auto* grid = new ui::CardGrid(sections, gridMargin);
    grid->setPlaceholder([atlas] { return atlas.emptyState(); });
    ui::View(grid).accessibleName("Atlas Cells");
    return grid;
}

ui::View picker(const Atlas& atlas, const std::vector<ui::View>& controls, ui::View grid)
{
    const ui::View bar = ui::row({caption([atlas] { return atlas.sizeText(); }), ui::spacer(), ui::row(controls)});
    return ui::column({bar, grid}, {.spacing = 10}).visibleIf([atlas] { return atlas.imagePath().has_value(); });
}

}  // namespace

ui::View atlasCellPicker(const Workspace& workspace, LiveImagePath imagePath, AtlasCellSet& selection)
{
    const Atlas atlas{workspace, std::move(imagePath), MapAtlas::spriteSize};
    const auto isSelected = [&selection](AtlasCellCoordinate cell) { return selection.contains(cell); };
    const auto toggle = [&selection](AtlasCellCoordinate cell) {
        if (selection.erase(cell) == 0)
            selection.insert(cell);
    };
    const auto selectUnused = [atlas, &selection] { selection = atlas.cells().allExcept(atlas.usedCells()); };
    const auto selectAll = [atlas, &selection] { selection = atlas.cells().all(); };
    const auto clear = [&selection] { selection.clear(); };
    const auto hasUnused = [atlas] { return atlas.usedCells().size() < atlas.cells().size(); };
    const std::vector<ui::View> controls{
        caption([&selection] { return fmt::format("{} selected", selection.size()); }),
        ui::smallButton("Unused", selectUnused).enabledIf(hasUnused),
        ui::smallButton("All", selectAll).enabledIf([atlas] { return !atlas.cells().empty(); }),
        ui::smallButton("Clear", clear).enabledIf([&selection] { return !selection.empty(); }),
    };
    return picker(atlas, controls, ui::View(cellGrid(atlas, isSelected, toggle)).height(multipleGridHeight));
}

ui::View singleAtlasCellPicker(const Workspace& workspace, LiveImagePath imagePath,
                               ui::Binding<AtlasCellCoordinate> selection, Int sourceSize)
{
    const Atlas atlas{workspace, std::move(imagePath), sourceSize};
    const auto isSelected = [selection](AtlasCellCoordinate cell) { return selection.get() == cell; };
    ui::CardGrid* grid = cellGrid(atlas, isSelected, [selection](AtlasCellCoordinate cell) { selection.set(cell); });
    if (const auto index = atlas.imagePath() ? atlas.cells().indexOf(selection.get()) : std::nullopt)
        grid->scrollTo({0, *index}, ui::ScrollAnchor::nearest);
    return picker(atlas, {caption([selection] { return coordinateText(selection.get()); })},
                  ui::View(grid).height(singleGridHeight));
}

}  // namespace vxm
