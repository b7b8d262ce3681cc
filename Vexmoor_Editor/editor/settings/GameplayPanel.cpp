#include "Vexmoor_Editor/editor/settings/GameplayPanel.h"

#include "Vexmoor_Editor/editor/document/edits/SettingsEdits.h"
#include "Vexmoor_Editor/editor/libraries/common/AtlasCellPicker.h"
#include "Vexmoor_Editor/editor/settings/HudItems.h"
#include "Vexmoor_Editor/editor/settings/SettingsChoices.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/Sprites.h"

#include <QPainter>

#include <cmath>

namespace vxm {
namespace {

/// The margins that the game keeps unstretched when it sizes the box to its text.
constexpr int boxMargin = 6;
/// A box as wide as a line of a message and two lines high, in the image's pixels.
constexpr QSize sampleBoxSize{120, 40};
constexpr int previewScale = 3;
/// Room around the cells of an atlas picker.
constexpr int flagGridMargin = 4;

/// The image stretched to `size` as the game stretches the box: the corners kept, the edges and the middle scaled.
QImage nineSlice(const QImage& source, QSize size, int margin)
{
    if (source.isNull() || source.width() <= 2 * margin || source.height() <= 2 * margin)
        return {};
    QImage box(size, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    QPainter painter(&box);
    const int sourceColumns[] = {0, margin, source.width() - margin, source.width()};
    const int sourceRows[] = {0, margin, source.height() - margin, source.height()};
    const int columns[] = {0, margin, size.width() - margin, size.width()};
    const int rows[] = {0, margin, size.height() - margin, size.height()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect target(QPoint(columns[column], rows[row]),
                               QPoint(columns[column + 1], rows[row + 1]) - QPoint(1, 1));
            const QRect part(QPoint(sourceColumns[column], sourceRows[row]),
                             QPoint(sourceColumns[column + 1], sourceRows[row + 1]) - QPoint(1, 1));
            painter.drawImage(target, source, part);
        }
    }
    return box;
}

QImage enlarged(const QImage& image, int scale)
{
    return image.isNull() ? image : image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage withOpacity(const QImage& sprite, double alpha)
{
    if (sprite.isNull())
        return sprite;
    QImage faded(sprite.size(), QImage::Format_ARGB32_Premultiplied);
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(std::clamp(alpha, 0.0, 1.0));
    painter.drawImage(0, 0, sprite);
    return faded;
}

std::string percentText(double share)
{
    return fmt::format("{} %", static_cast<int>(std::round(share * 100)));
}

}  // namespace

GameplayPanel::GameplayPanel(Workspace& workspace, QWidget* parent)
    : Page(workspace, parent), messageBoxImages_(managerMessageBoxCandidates())
{
    auto* form = new ui::Form;
    addMessageBoxRows(*form);
    for (const HudItem item : allHudItems)
        addHudItemRows(*form, item);
    ui::setContent(this, ui::libraryPanel({.title = "Gameplay", .errorTitle = "Map Error", .content = form}));
}

void GameplayPanel::setConfiguration(const GameplayConfiguration& configuration)
{
    workspace().edit([&](VexmoorMapDocument& document) { edits::setGameplayConfiguration(document, configuration); });
}

void GameplayPanel::addMessageBoxRows(ui::Form& form)
{
    const auto path = [this] { return campaign().gameplay.managerMessageBoxImagePath; };
    const auto choose = [this](const WADImagePath& chosen) {
        GameplayConfiguration configuration = campaign().gameplay;
        configuration.managerMessageBoxImagePath = chosen;
        setConfiguration(configuration);
    };
    const auto choices = [this] { return fileChoices(messageBoxImages_(document())); };
    const auto image = [this, path] { return wholeImage(document(), path()); };

    form.section("Manager Message Box")
        .footer("The Manager message box uses a 24×24 PNG with 6-pixel 9-slice margins.");
    form.picker("Image", {ui::binding(path, choose), choices},
                [path] { return notOfferedTitle(std::optional(path())); })
        .help("Only 24×24 PNG images that decode are offered.");
    const QSize tile = QSize(24, 24) * previewScale;
    const ui::View original = ui::imageView([image] { return enlarged(image(), previewScale); }, tile);
    // The stretched box is larger, so it is drawn at about half the scale, in whole pixels.
    constexpr int stretchedScale = (previewScale / 2) + 1;
    const ui::View stretched =
        ui::imageView([image] { return enlarged(nineSlice(image(), sampleBoxSize, boxMargin), stretchedScale); },
                      sampleBoxSize * stretchedScale);
    form.custom(ui::row({original, stretched, ui::spacer()}, {.spacing = 20, .alignsToStart = true}))
        .control()
        .accessibleName("Message Box Preview");
}

void GameplayPanel::addHudItemRows(ui::Form& form, HudItem item)
{
    const auto stored = [this, item] { return hudItem(campaign().gameplay.hud, item); };
    const auto atlas = [this, item] { return hudAtlasImage(campaign(), item, previewedKeyWallID_); };
    const auto setIndex = [this, item](Int index) {
        setConfiguration(withSpriteIndex(campaign().gameplay, item, index));
    };
    const auto origin = ui::binding(
        [stored, item] {
            return spriteOrigin(item, stored().spriteIndex).value_or(MapAtlasOrigin{-1, -1});
        },
        [setIndex, item](const MapAtlasOrigin& cell) { setIndex(spriteIndex(item, cell)); });
    const auto sprite = [this, atlas, stored, item] {
        const auto image = atlas();
        const auto cell = spriteOrigin(item, stored().spriteIndex);
        return image && cell ? withOpacity(spriteImage(document(), *image, *cell), stored().alpha) : QImage();
    };

    const std::string name(title(item));
    form.section(name).accessory(ui::spriteWell(sprite, 44).help("As the HUD shows it"));
    if (item == HudItem::key) {
        const auto keyWallChoices = [this] {
            std::vector<ui::Choice<std::optional<Identifier>>> choices;
            for (const MapTile* wall : keyWalls(campaign()))
                choices.push_back({wall->id, wall->displayName});
            return choices;
        };
        const auto shown = ui::binding(
            [this] {
                const MapTile* wall = previewedKeyWall(campaign(), previewedKeyWallID_);
                return wall ? std::optional(wall->id) : std::nullopt;
            },
            [this](const std::optional<Identifier>& id) { previewedKeyWallID_ = id; });
        form.picker("Preview Atlas", {shown, keyWallChoices}, "No Key Walls")
            .help("Every key wall's atlas holds the key's HUD sprite in the same cell.")
            .enabledIf([this] { return !keyWalls(campaign()).empty(); });
    }
    const ui::View cells = singleAtlasCellPicker(workspace(), atlas, origin);
    if (item != HudItem::key) {
        // The flag's strip is one row of cells at any width.
        const int widest = ui::cardMetrics(ui::CardStyle::cell).maximumWidth;
        if (auto* grid = static_cast<QWidget*>(cells)->findChild<ui::CardGrid*>())
            grid->setFixedHeight(ui::cardHeight(ui::CardStyle::cell, widest, 1) + 2 * flagGridMargin);
    }
    form.custom(cells).control().accessibleName(name + " Sprite Cells");

    std::vector<ui::Choice<Int>> indices;
    for (const std::string& spriteTitle : spriteTitles(item))
        indices.push_back({static_cast<Int>(indices.size()), spriteTitle});
    form.picker("Sprite", {ui::binding([stored] { return stored().spriteIndex; }, setIndex), indices},
                [stored] { return std::to_string(stored().spriteIndex); })
        .control()
        .accessibleName(name + " Sprite");
    const auto alpha =
        ui::binding([stored] { return stored().alpha; },
                    [this, item](double chosen) { setConfiguration(withAlpha(campaign().gameplay, item, chosen)); });
    form.slider("Opacity", alpha, {0, 1, 0.01}, percentText).control().accessibleName(name + " Opacity");
}

}  // namespace vxm
