#include "Vexmoor_Editor/editor/palette/PlacementPanel.h"

#include "Vexmoor_Editor/editor/libraries/mobs/MobTile.h"
#include "Vexmoor_Editor/editor/libraries/powerups/PowerupTile.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TileTile.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/Sprites.h"

namespace vxm {
namespace {

constexpr int toolsBelow = 12;
constexpr int hintBelow = 10;
constexpr int scopeBelow = 10;

const char* const rotationHint = "Click a matching placed mob again to rotate it clockwise.";

MapEditingTool placementTool(const MapTile& tile)
{
    return MapEditingTool::tile(tile.id);
}

MapEditingTool placementTool(const MapMob& mob)
{
    return MapEditingTool::mob(mob.id);
}

MapEditingTool placementTool(const MapPowerup& powerup)
{
    return MapEditingTool::powerup(powerup.id);
}

/// The face of one fixed tool, lit while the tool is chosen.
struct PinnedToolButton {
    const FixedTool& item;
    ui::Condition isSelected;

    ui::View view(ui::Callback select) const
    {
        return ui::tileButton(std::string(item.systemImage), std::string(item.name), isSelected, std::move(select))
            .help(std::string(item.help));
    }
};

/// The card of a key wall, whose two parts choose painting the wall or placing its key.
struct KeyWallPlacementCard {
    const MapTile& tile;
    QImage editorImage;
    QImage keyImage;
    std::string imageName;
    std::optional<MapEditingTool> selectedTool;
    bool isFavorite = false;

    bool isWallSelected() const { return selectedTool == MapEditingTool::tile(tile.id); }
    bool isKeySelected() const { return selectedTool == MapEditingTool::key(tile.id); }

    ui::Card card() const
    {
        return {
            .title = tile.displayName,
            .details = {imageName},
            .isFavorite = isFavorite,
            .parts = {{"Wall", editorImage, isWallSelected(), fmt::format("Paint straight {} runs", tile.displayName)},
                      {"Key", keyImage, isKeySelected(), fmt::format("Place a matching {} key", tile.displayName)}}};
    }
};

ui::Card placementCard(ui::Card card, bool isSelected, bool isFavorite, std::string help)
{
    card.isSelected = isSelected;
    card.isFavorite = isFavorite;
    card.help = std::move(help);
    return card;
}

std::string emptyText(const std::string& title, std::size_t total)
{
    return (total == 0 ? "No " : "No Matching ") + title;
}

}  // namespace

PlacementPanel::PlacementPanel(Workspace& workspace, QWidget* parent) : Page(workspace, parent), palette_(workspace)
{
    std::vector<ui::Choice<PlacementScope>> scopes;
    for (const PlacementScope scope : allCases<PlacementScope>())
        scopes.push_back({scope, std::string(title(scope))});
    const ui::View scopePicker = ui::segmentedControl("Placement Type", {palette_.scope, scopes});

    std::vector<ui::View> toolButtons;
    for (const FixedTool& row : fixedTools()) {
        const MapEditingTool tool = row.tool;
        const PinnedToolButton button{row, [this, tool] { return palette_.isSelected(tool); }};
        toolButtons.push_back(button.view([this, tool] { palette_.select(tool); }));
    }
    const ui::View tools =
        ui::column({ui::sectionHeader("Tools", "Pinned"),
                    ui::grid(static_cast<int>(toolButtons.size()), toolButtons, {.spacing = 6})},
                   {.spacing = 8, .margins = {ui::metrics::margin, 0, ui::metrics::margin, toolsBelow}});

    const ui::View hint =
        ui::row({ui::notice("rotate.right", rotationHint, ui::Tone::secondary, ui::TextRole::caption)},
                {.margins = {ui::metrics::margin, 0, ui::metrics::margin, hintBelow}})
            .visibleIf(
                [this] { return palette_.editingTool() && palette_.editingTool()->kind == MapEditingTool::Kind::mob; });

    auto* cards = cards_ = new ui::CardGrid([this] { return sections(); });
    cards->setPlaceholder([this] {
        return palette_.hasNoSearchResults() ? std::optional(ui::noSearchResults(palette_.searchText)) : std::nullopt;
    });

    ui::setContent(
        this, ui::surface(
                  ui::Surface::window,
                  ui::headerOverContent(
                      ui::column({new ui::EditorPaneSearchField("Search Palette", palette_.searchText),
                                  ui::row({scopePicker.grow()}, {.margins = {ui::metrics::margin, ui::metrics::spacing,
                                                                             ui::metrics::margin, scopeBelow}}),
                                  tools, hint, ui::divider()},
                                 {.spacing = 0}),
                      ui::View(cards).accessibleName("Palette"))));
}

std::vector<ui::CardSection> PlacementPanel::sections()
{
    std::vector<ui::CardSection> sections;
    addFavoriteSections(sections);
    if (palette_.showsTiles()) {
        ui::CardSection& keyWalls =
            sections.emplace_back(definitionSection("Key Walls", palette_.filteredKeyWallTiles().size(),
                                                    palette_.allKeyWallTileCount(), palette_.keyWallsExpanded));
        describeKeyWalls(keyWalls, palette_.filteredKeyWallTiles());

        ui::CardSection& tiles =
            sections.emplace_back(definitionSection("Tiles", palette_.filteredNonKeyWallTiles().size(),
                                                    palette_.allNonKeyWallTileCount(), palette_.tilesExpanded));
        describeCards(tiles, palette_.filteredNonKeyWallTiles());
    }
    if (palette_.showsMobs()) {
        ui::CardSection& mobs = sections.emplace_back(
            definitionSection("Mobs", palette_.filteredMobs().size(), palette_.mobCount(), palette_.mobsExpanded));
        describeCards(mobs, palette_.filteredMobs());
    }
    if (palette_.showsPowerups()) {
        ui::CardSection& powerups = sections.emplace_back(definitionSection(
            "Powerups", palette_.filteredPowerups().size(), palette_.powerupCount(), palette_.powerupsExpanded));
        describeCards(powerups, palette_.filteredPowerups());
    }
    revealFirstMatch(sections);
    return sections;
}

void PlacementPanel::revealFirstMatch(const std::vector<ui::CardSection>& sections)
{
    if (std::exchange(shownSearchText_, palette_.searchText) == palette_.searchText)
        return;
    const auto shown = std::ranges::find_if(sections, [](const ui::CardSection& section) {
        return section.count > 0 && (!section.expanded || section.expanded->get());
    });
    if (shown != sections.end())
        cards_->scrollTo({static_cast<std::size_t>(shown - sections.begin()), 0}, ui::ScrollAnchor::nearest);
}

void PlacementPanel::addFavoriteSections(std::vector<ui::CardSection>& sections)
{
    const PlacementPalette::Tiles keyWalls = palette_.favoriteTiles(palette_.filteredKeyWallTiles());
    const PlacementPalette::Tiles tiles = palette_.favoriteTiles(palette_.filteredNonKeyWallTiles());
    const PlacementPalette::Mobs mobs = palette_.favoriteMobs();
    const PlacementPalette::Powerups powerups = palette_.favoritePowerups();
    const auto heading = [&sections](ui::CardSection& section) {
        // The key walls and the rest share one heading.
        if (sections.size() == 1) {
            section.title = "Favorites";
            section.symbol = "star.fill";
        }
    };

    if (!keyWalls.empty()) {
        ui::CardSection& section = sections.emplace_back();
        heading(section);
        describeKeyWalls(section, keyWalls);
    }

    const std::size_t count = tiles.size() + mobs.size() + powerups.size();
    if (count == 0)
        return;
    ui::CardSection& section = sections.emplace_back();
    heading(section);
    section.count = count;
    section.detailLines = 2;
    // One grid of tiles, then mobs, then powerups.
    const auto visit = [tiles, mobs, powerups](std::size_t index, const auto& apply) {
        if (index < tiles.size())
            return apply(*tiles[index]);
        index -= tiles.size();
        if (index < mobs.size())
            return apply(*mobs[index]);
        return apply(*powerups[index - mobs.size()]);
    };
    section.card = [this, visit](std::size_t index) {
        return visit(index, [this](const auto& definition) { return card(definition); });
    };
    section.activate = [this, visit](std::size_t index) {
        visit(index, [this](const auto& definition) { palette_.select(placementTool(definition)); });
    };
    section.contextMenu = [this, visit](std::size_t index, ui::Menu& menu) {
        visit(index, [&](const auto& definition) { addFavoriteItem(menu, definition); });
    };
}

ui::CardSection PlacementPanel::definitionSection(std::string title, std::size_t shown, std::size_t total,
                                                  ui::Binding<bool> expanded) const
{
    ui::CardSection section;
    section.emptyText = emptyText(title, total);
    section.title = std::move(title);
    section.expanded = std::move(expanded);
    section.accessories = {{.text = palette_.countText(shown, total)}};
    section.count = shown;
    section.detailLines = 2;
    return section;
}

void PlacementPanel::describeKeyWalls(ui::CardSection& section, const PlacementPalette::Tiles& keyWalls)
{
    section.style = ui::CardStyle::split;
    section.count = keyWalls.size();
    section.card = [this, keyWalls](std::size_t index) { return keyWallCard(*keyWalls[index]); };
    section.activatePart = [this, keyWalls](std::size_t index, std::size_t part) {
        const Identifier id = keyWalls[index]->id;
        palette_.select(part == 0 ? MapEditingTool::tile(id) : MapEditingTool::key(id));
    };
    section.contextMenu = [this, keyWalls](std::size_t index, ui::Menu& menu) {
        addFavoriteItem(menu, *keyWalls[index]);
    };
}

template <class Definition>
void PlacementPanel::describeCards(ui::CardSection& section, std::vector<const Definition*> definitions)
{
    section.count = definitions.size();
    section.card = [this, definitions](std::size_t index) { return card(*definitions[index]); };
    section.activate = [this, definitions](std::size_t index) { palette_.select(placementTool(*definitions[index])); };
    section.contextMenu = [this, definitions](std::size_t index, ui::Menu& menu) {
        addFavoriteItem(menu, *definitions[index]);
    };
}

template <class Definition>
void PlacementPanel::addFavoriteItem(ui::Menu& menu, const Definition& definition)
{
    const bool isFavorite = this->isFavorite(definition);
    // The menu acts later, when the definition may have moved; its ID stays.
    const Identifier id = definition.id;
    const auto toggle = [this, id] {
        if constexpr (std::is_same_v<Definition, MapTile>)
            palette_.toggleFavoriteTile(id);
        else if constexpr (std::is_same_v<Definition, MapMob>)
            palette_.toggleFavoriteMob(id);
        else
            palette_.toggleFavoritePowerup(id);
    };
    menu.item(isFavorite ? "Remove from Favorites" : "Add to Favorites", toggle)
        .symbol(isFavorite ? "star.slash" : "star");
}

ui::Card PlacementPanel::card(const MapTile& tile) const
{
    return placementCard(vxm::tileCard(document(), tile), palette_.isSelected(placementTool(tile)), isFavorite(tile),
                         "Place " + tile.displayName);
}

ui::Card PlacementPanel::card(const MapMob& mob) const
{
    return placementCard(
        vxm::mobCard(document(), mob), palette_.isSelected(placementTool(mob)), isFavorite(mob),
        fmt::format("Place {}; click a matching placed mob again to rotate it clockwise", mob.displayName));
}

ui::Card PlacementPanel::card(const MapPowerup& powerup) const
{
    return placementCard(vxm::powerupCard(document(), powerup), palette_.isSelected(placementTool(powerup)),
                         isFavorite(powerup), "Place " + powerup.displayName);
}

ui::Card PlacementPanel::keyWallCard(const MapTile& tile) const
{
    return KeyWallPlacementCard{tile,
                                spriteImage(document(), tile),
                                keySpriteImage(document(), tile),
                                tile.imagePath.leafName(),
                                palette_.editingTool(),
                                isFavorite(tile)}
        .card();
}

}  // namespace vxm
