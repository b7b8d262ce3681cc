#pragma once

#include "Vexmoor_Editor/editor/palette/PlacementPalette.h"
#include "Vexmoor_Editor/editor/widgets/collections/CardGrid.h"
#include "Vexmoor_Editor/editor/workspace/Page.h"

namespace vxm {

/// The Palette tab beside the canvas: the fixed tools, then the key walls, tiles, mobs and powerups of the campaign
/// under a search and a scope, with the designer's favourites above them. A click chooses what the canvas places.
class PlacementPanel : public Page {
public:
    explicit PlacementPanel(Workspace& workspace, QWidget* parent = nullptr);

    const PlacementPalette& palette() const { return palette_; }

private:
    std::vector<ui::CardSection> sections();
    /// A search that changes brings its first match into view, wherever the cards were scrolled to.
    void revealFirstMatch(const std::vector<ui::CardSection>& sections);
    void addFavoriteSections(std::vector<ui::CardSection>& sections);
    ui::CardSection definitionSection(std::string title, std::size_t shown, std::size_t total,
                                      ui::Binding<bool> expanded) const;
    /// The cards of key walls, which choose either the wall or its key.
    void describeKeyWalls(ui::CardSection& section, const PlacementPalette::Tiles& keyWalls);
    /// The cards of tiles, mobs or powerups, which choose the definition.
    template <class Definition>
    void describeCards(ui::CardSection& section, std::vector<const Definition*> definitions);

    ui::Card card(const MapTile& tile) const;
    ui::Card card(const MapMob& mob) const;
    ui::Card card(const MapPowerup& powerup) const;
    ui::Card keyWallCard(const MapTile& tile) const;

    bool isFavorite(const MapTile& tile) const { return palette_.isFavoriteTile(tile.id); }
    bool isFavorite(const MapMob& mob) const { return palette_.isFavoriteMob(mob.id); }
    bool isFavorite(const MapPowerup& powerup) const { return palette_.isFavoritePowerup(powerup.id); }
    /// The item that adds the definition to its favourites or removes it.
    template <class Definition>
    void addFavoriteItem(ui::Menu& menu, const Definition& definition);

    PlacementPalette palette_;
    ui::CardGrid* cards_ = nullptr;
    std::string shownSearchText_;
};

}  // namespace vxm
