#include "Vexmoor_Editor/editor/libraries/tiles/TileSheets.h"

#include "Vexmoor_Editor/editor/libraries/common/SpriteFields.h"
#include "Vexmoor_Editor/editor/libraries/tiles/KeyWallAtlasPreview.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TileBatchInput.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TileInput.h"
#include "Vexmoor_Editor/editor/libraries/tiles/TileTile.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/Sprites.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {
namespace {

using Kind = MapTileSource::Kind;

constexpr int narrowSheetWidth = 480;
constexpr int wallSheetWidth = 620;
constexpr int batchSheetWidth = 720;
constexpr int previewSide = 96;
constexpr auto fixedAtlasSize = "64×64";

/// What is said differently of key walls and of touch walls.
struct WallTexts {
    const char* imageSection;
    const char* note;
    const char* behavior;
    const char* errorTitle;
};

constexpr WallTexts keyWallTexts{
    "Key-Wall Image", "Wall, pickup, and editor sprites use fixed positions. Select the HUD sprite in Gameplay.",
    "Blocks until unlocked by its matching key", "Key-Wall Error"};
constexpr WallTexts touchWallTexts{"Touch-Wall Image", "Wall and editor sprites use fixed positions.",
                                   "Opens when touched by the tank", "Touch-Wall Error"};

/// Vision follows collision, and can be switched by itself only while the tile collides.
void addCollisionToggles(ui::Form& form, Kind kind, bool& collidable, bool& blocksVision)
{
    form.toggle("Collidable", ui::binding(collidable).onChange([&] { blocksVision = collidable; }))
        .enabledIf(kind == Kind::staticTile || kind == Kind::autotile);
    form.toggle("Blocks Vision", blocksVision).enabledIf([kind, &collidable] {
        return kind != Kind::laser && collidable;
    });
}

void addInfoSection(ui::Form& form, TileInput& input)
{
    form.section("Info");
    form.text("Display Name", input.displayName);
    addCollisionToggles(form, input.kind, input.collidable, input.blocksVision);
}

ui::Live<QImage> previewImage(const Workspace& workspace, const TileInput& input)
{
    return [&] {
        return input.imagePath ? spriteImage(workspace.document(), *input.imagePath, previewOrigin(input.source()))
                               : QImage();
    };
}

void addPreview(ui::Form& form, const Workspace& workspace, const TileInput& input)
{
    form.custom(ui::centered(ui::spriteWell(previewImage(workspace, input), previewSide)));
}

void describeBatch(ui::Form& form, const Workspace& workspace, TileBatchInput& input)
{
    const auto resetSelection = [&] { input.resetSelection(workspace.document()); };
    form.section("Image");
    addImagePicker(form, workspace, ui::binding(input.imagePath).onChange(resetSelection));

    const auto imagePath = [&] { return input.imagePath; };
    form.section("16×16 Atlas Cells");
    form.custom(atlasCellPicker(workspace, imagePath, input.selection));

    form.section("Batch Naming");
    form.text("Name Prefix", input.namePrefix);
    form.integer("Starting Number", input.startingNumber);
    form.value("Generated Names", [&] { return input.generatedNamesSummary(workspace.campaign()); });
    addCollisionToggles(form, Kind::staticTile, input.collidable, input.blocksVision);
}

void describeNewAutotile(ui::Form& form, const Workspace& workspace, TileInput& input)
{
    form.section("Autotile Image");
    addImagePicker(form, workspace, input.imagePath);
    form.value("Required Size", fixedAtlasSize);
    addPreview(form, workspace, input);
    addInfoSection(form, input);
}

void describeNewLaser(ui::Form& form, const Workspace& workspace, TileInput& input)
{
    const ui::Live<QImage> firstFrame = previewImage(workspace, input);
    form.section("Laser Image");
    addImagePicker(form, workspace, input.imagePath);
    form.value("Required Size", "At least 64×16; 16px frames");
    form.custom(ui::centered(ui::imageView(firstFrame, {previewSide, previewSide}))).visibleIf([firstFrame] {
        return !firstFrame().isNull();
    });
    addInfoSection(form, input);
}

void describeWall(ui::Form& form, const Workspace& workspace, TileInput& input)
{
    const WallTexts& texts = input.kind == Kind::keyWall ? keyWallTexts : touchWallTexts;
    const auto imagePath = [&] { return input.imagePath; };
    form.section(input.id ? "Fixed Key-Wall Atlas" : texts.imageSection);
    addImagePicker(form, workspace, input.imagePath);
    form.value("Required Size", fixedAtlasSize);
    form.note(texts.note);
    form.custom(keyWallAtlasPreview(workspace, imagePath, input.kind == Kind::keyWall)).visibleIf([&] {
        return input.imagePath.has_value();
    });

    form.section("Info");
    form.text("Display Name", input.displayName);
    form.value("Behavior", texts.behavior);
    form.toggle("Blocks Vision", input.blocksVision);
}

void describeStoredTile(ui::Form& form, const Workspace& workspace, TileInput& input)
{
    const bool isStatic = input.kind == Kind::staticTile;
    form.section(isStatic ? "Sprite" : std::string(kindName(input.kind)));
    addImagePicker(form, workspace, input.imagePath);
    if (isStatic) {
        form.integer("X", input.x);
        form.integer("Y", input.y);
    }
    addPreview(form, workspace, input);
    addInfoSection(form, input);
}

template <class Input>
using Describe = void (*)(ui::Form&, const Workspace&, Input&);

/// The frame of every tile sheet: the form, with the warning as its last row, over Cancel and the confirm button.
template <class Input>
void presentSheet(QWidget* origin, Workspace& workspace, const ui::Sheet::Description& description, Input initialInput,
                  Describe<Input> describe)
{
    auto& sheet = ui::Sheet::create(origin, description);
    Input& input = sheet.keep(std::move(initialInput));
    const ui::Problem problem = [&] { return input.validationError(workspace.document()); };
    const auto title = [&] { return input.confirmTitle(); };
    describe(sheet.form(), workspace, input);
    sheet.form().problem(problem);
    sheet.confirm(title, problem, [&] {
        workspace.tiles.selectedID =
            workspace.edit([&](VexmoorMapDocument& document) { return input.store(document); });
    });
    sheet.present();
}

void presentAdding(QWidget* origin, Workspace& workspace, Kind kind, const char* errorTitle, int width,
                   Describe<TileInput> describe)
{
    const TileInput input = TileInput::forAdding(kind, workspace.document(), workspace.preferredWADImagePath);
    presentSheet(origin, workspace, {input.confirmTitle(), errorTitle, width}, input, describe);
}

}  // namespace

void AddTileSheet::present(QWidget* origin, Workspace& workspace)
{
    presentSheet(origin, workspace, {"Add Static Tile", "Tile Error", batchSheetWidth},
                 TileBatchInput(workspace.document(), workspace.preferredWADImagePath), describeBatch);
}

void AddAutotileSheet::present(QWidget* origin, Workspace& workspace)
{
    presentAdding(origin, workspace, Kind::autotile, "Autotile Error", narrowSheetWidth, describeNewAutotile);
}

void AddLaserSheet::present(QWidget* origin, Workspace& workspace)
{
    presentAdding(origin, workspace, Kind::laser, "Laser Error", narrowSheetWidth, describeNewLaser);
}

void AddKeyWallSheet::present(QWidget* origin, Workspace& workspace, bool isTouchWall)
{
    if (isTouchWall)
        presentAdding(origin, workspace, Kind::touchWall, touchWallTexts.errorTitle, wallSheetWidth, describeWall);
    else
        presentAdding(origin, workspace, Kind::keyWall, keyWallTexts.errorTitle, wallSheetWidth, describeWall);
}

void EditTileSheet::present(QWidget* origin, Workspace& workspace, const MapTile& tile)
{
    presentSheet(origin, workspace, {"Edit Tile", "Tile Error", narrowSheetWidth}, TileInput::forEditing(tile),
                 describeStoredTile);
}

void EditKeyWallSheet::present(QWidget* origin, Workspace& workspace, const MapTile& keyWall)
{
    presentSheet(origin, workspace, {"Edit Key Wall", keyWallTexts.errorTitle, wallSheetWidth},
                 TileInput::forEditing(keyWall), describeWall);
}

}  // namespace vxm
