#include "Vexmoor_Editor/editor/libraries/tiles/KeyWallAtlasPreview.h"

#include "VXMMapCore/geometry/MapKeyWallAtlas.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"
#include "Vexmoor_Editor/editor/workspace/Sprites.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {
namespace {

constexpr int rowTitleWidth = 72;
/// Leaves 48 points, three for each pixel, inside the well.
constexpr int wellSide = 60;

struct LabelledSprite {
    ui::LiveText label;
    ui::Live<MapAtlasOrigin> origin;
};

LabelledSprite hudSprite(const Workspace& workspace)
{
    const auto index = [&workspace] { return workspace.campaign().gameplay.hud.key.spriteIndex; };
    return {
        [index] { return fmt::format("HUD {}", index()); },
        [index] {
            return MapKeyWallAtlas::hudSpriteOrigin(std::clamp<Int>(index(), 0, MapKeyWallAtlas::hudSpriteCount - 1));
        }};
}

ui::View spriteColumn(const Workspace& workspace, const LiveImagePath& imagePath, const LabelledSprite& sprite)
{
    const auto image = [&workspace, imagePath, origin = sprite.origin] {
        const std::optional<WADImagePath> path = imagePath();
        return path ? spriteImage(workspace.document(), *path, origin()) : QImage();
    };
    const ui::View caption = ui::label(sprite.label, ui::TextRole::caption2, ui::Tone::secondary);
    return ui::column({ui::spriteWell(image, wellSide), ui::centered(caption)}, {.spacing = 4}).width(wellSide);
}

}  // namespace

ui::View keyWallAtlasPreview(const Workspace& workspace, const LiveImagePath& imagePath, bool showsKeySprites)
{
    const auto row = [&](const std::string& title, const std::vector<LabelledSprite>& sprites) {
        std::vector<ui::View> views{ui::label(title).width(rowTitleWidth)};
        for (const LabelledSprite& sprite : sprites)
            views.push_back(spriteColumn(workspace, imagePath, sprite));
        views.push_back(ui::spacer());
        return ui::row(views, {.spacing = 16});
    };

    using namespace MapKeyWallAtlas;
    std::vector<LabelledSprite> shared{{"Editor", editorOrigin}};
    if (showsKeySprites)
        shared.insert(shared.end(), {{"Motif", motifOrigin}, {"Pickup", keyOrigin}, hudSprite(workspace)});
    return ui::column(
        {row("Vertical",
             {{"Top", verticalTopOrigin}, {"Middle", verticalMiddleOrigin}, {"Bottom", verticalBottomOrigin}}),
         row("Horizontal",
             {{"Left", horizontalLeftOrigin}, {"Middle", horizontalMiddleOrigin}, {"Right", horizontalRightOrigin}}),
         row("Shared", shared)},
        {.spacing = 12});
}

}  // namespace vxm
