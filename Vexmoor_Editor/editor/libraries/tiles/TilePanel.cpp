#include "Vexmoor_Editor/editor/libraries/tiles/TilePanel.h"

#include "Vexmoor_Editor/editor/document/edits/DefinitionList.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TileEntries.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TileSheets.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TileTile.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"

namespace vxm {
namespace {

struct AddItem {
    const char* title;
    const char* symbol;
    void (*presentSheet)(QWidget*, Workspace&);
};

constexpr AddItem addItems[] = {
    {"Static Tile", "square", AddTileSheet::present},
    {"Autotile", "square.grid.3x3", AddAutotileSheet::present},
    {"Laser", "bolt.horizontal", AddLaserSheet::present},
    {"Key Wall", "key.fill",
     [](QWidget* origin, Workspace& workspace) { AddKeyWallSheet::present(origin, workspace, false); }},
    {"Touch Wall", "hand.tap",
     [](QWidget* origin, Workspace& workspace) { AddKeyWallSheet::present(origin, workspace, true); }},
};

}  // namespace

TilePanel::TilePanel(Workspace& workspace, QWidget* parent)
    : LibraryPage(workspace, DefinitionFamily::tile, workspace.tiles, tileEntries, parent)
{
    const auto card = [this](const VXMMap& map, std::size_t position) {
        return tileCard(document(), map.tiles[position]);
    };
    const auto edit = [this, &workspace](Identifier id) {
        const MapTile& tile = tileList.at(campaign(), id);
        if (tile.source.kind == MapTileSource::Kind::keyWall)
            EditKeyWallSheet::present(this, workspace, tile);
        else
            EditTileSheet::present(this, workspace, tile);
    };
    build({.addButton = addMenu(),
           .card = card,
           .edit = edit,
           .duplicateObstacle = [this] { return duplicateObstacle(); },
           .duplicateNeedsDefinition = true});
}

ui::View TilePanel::addMenu()
{
    const auto listKinds = [this](ui::Menu& menu) {
        for (const AddItem& item : addItems) {
            menu.item(item.title, [this, &item] { item.presentSheet(this, workspace()); }).symbol(item.symbol);
        }
    };
    return ui::menuButton("plus", "Add Tile", listKinds).help("Add a tile definition").enabledIf([this] {
        return !document().wad().imagePaths().empty();
    });
}

std::optional<std::string> TilePanel::duplicateObstacle() const
{
    const std::optional<Identifier>& id = workspace().tiles.selectedID;
    const MapTile* tile = id ? campaign().tile(*id) : nullptr;
    if (tile && tile->source.isKeyOrTouchWall())
        return "Opening walls require a different fixed-layout image";
    return std::nullopt;
}

}  // namespace vxm
