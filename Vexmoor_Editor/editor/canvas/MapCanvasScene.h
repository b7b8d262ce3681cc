#pragma once

#include "VXMMapCore/geometry/MapAtlas.h"
#include "Vexmoor_Editor/editor/document/VexmoorMapDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vxm {

class Image;
struct MapKeyWallRun;

/// A 16 by 16 cell of a package image, as the canvas draws it.
struct CanvasSprite {
    WADImagePath path;
    MapAtlasOrigin origin;
    std::shared_ptr<const Image> image;
};

/// One laser beam's sprite on one cell between two emitters.
struct LaserPreviewCell {
    std::string id;
    MapCell cell;
    std::size_t sprite = 0;
};

/// The motif drawn at the middle of a key-wall run of two cells or more.
struct KeyWallMotifPreview {
    std::string id;
    /// In cells, with halves for runs of even length.
    double midpointX = 0;
    double midpointY = 0;
    std::size_t sprite = 0;
};

/// A placement and the sprite it is drawn with.
struct PlacedTile {
    MapPlacement placement;
    std::size_t sprite = 0;
};

/// An entity and its sprite, which a mob may lack: it then shows a placeholder.
struct PlacedEntity {
    MapEntityPlacement entity;
    std::optional<std::size_t> sprite;
};

/// What the canvas draws of one level, derived from the document once for each state of the level and of the
/// definitions, and indexed by row so that painting costs only what is in sight.
///
/// A sprite that cannot be cut (a definition that is missing, a damaged image, a cell outside it) leaves its item out.
/// Key walls whose runs cannot be derived are drawn as single cells without motifs, and `keyWallFailure` says why.
class MapCanvasScene {
public:
    /// Draws the level with the definitions and images of the document.
    MapCanvasScene(const VexmoorMapDocument& document, const MapLevel& level);

    /// Whether the scene still shows this level as the document has it.
    bool isCurrent(const VexmoorMapDocument& document, const MapLevel& level) const;

    /// Tells scenes apart, even two made one after the other at one address.
    std::uint64_t serial() const { return serial_; }
    const MapLevel& level() const { return level_; }
    const CanvasSprite& sprite(std::size_t index) const { return sprites_[index]; }
    std::size_t spriteCount() const { return sprites_.size(); }
    const std::shared_ptr<const Image>& floorImage() const { return floor_; }

    // Each row of the level; a row holds its items in drawing order.
    const std::vector<LaserPreviewCell>& lasers(Int row) const { return rowOf(lasers_, row); }
    const std::vector<PlacedTile>& tiles(Int row) const { return rowOf(tiles_, row); }
    /// Flags first, then powerups, keys and mobs, so that mobs lie on top.
    const std::vector<PlacedEntity>& entities(Int row) const { return rowOf(entities_, row); }
    const std::vector<Int>& collisionColumns(Int row) const { return rowOf(collisions_, row); }
    const std::vector<Int>& breachPanelColumns(Int row) const { return rowOf(breachPanels_, row); }
    bool hasBreachPanels() const { return hasBreachPanels_; }

    const std::vector<KeyWallMotifPreview>& motifs() const { return motifs_; }
    /// Of any mob definition, for the enemies of triggers.
    std::optional<std::size_t> mobSprite(Identifier mobID) const;
    const std::optional<std::string>& keyWallFailure() const { return keyWallFailure_; }

private:
    /// Only the rows that hold something: a level from a file may claim any size.
    template <class Item>
    using Rows = std::unordered_map<Int, std::vector<Item>>;

    template <class Item>
    static const std::vector<Item>& rowOf(const Rows<Item>& rows, Int row)
    {
        static const std::vector<Item> none;
        const auto found = rows.find(row);
        return found != rows.end() ? found->second : none;
    }

    std::optional<std::size_t> spriteAt(const VexmoorMapDocument& document, const WADImagePath& path,
                                        MapAtlasOrigin origin);
    void addTiles(const VexmoorMapDocument& document);
    void addLasers(const VexmoorMapDocument& document);
    void addEntities(const VexmoorMapDocument& document);

    std::uint64_t serial_;
    VexmoorMapDocument document_;
    MapLevel level_;
    std::vector<CanvasSprite> sprites_;
    std::shared_ptr<const Image> floor_;
    Rows<LaserPreviewCell> lasers_;
    Rows<PlacedTile> tiles_;
    Rows<PlacedEntity> entities_;
    Rows<Int> collisions_;
    Rows<Int> breachPanels_;
    bool hasBreachPanels_ = false;
    std::vector<KeyWallMotifPreview> motifs_;
    std::unordered_map<Identifier, std::size_t> mobSprites_;
    std::unordered_map<Identifier, std::size_t> powerupSprites_;
    std::unordered_map<Identifier, std::size_t> keySprites_;
    std::optional<std::string> keyWallFailure_;
};

/// The cell of a placement's sprite in its tile's image: by its neighbours for an autotile, by its place in a run
/// for a key wall (none when it is in no run).
MapAtlasOrigin tileSpriteOrigin(const MapTileSource& source, Int autotileConnections, const MapKeyWallRun* run,
                                MapCell cell);

}  // namespace vxm
