#pragma once

#include "VXMMapCore/geometry/MapAtlas.h"
#include "VXMMapCore/model/WADAssetPath.h"
#include "Vexmoor_Editor/editor/widgets/frames/Form.h"

// The rows of a form that choose an image, and a sprite within one.
namespace vxm {

class Workspace;

struct SpriteChoice {
    std::optional<WADImagePath> imagePath;
    MapAtlasOrigin origin;

    bool operator==(const SpriteChoice&) const = default;
};

/// Gathers three variables, which must outlive the binding.
ui::Binding<SpriteChoice> spriteBinding(std::optional<WADImagePath>& imagePath, Int& x, Int& y);

/// A picker of the package's images, without an entry for none.
ui::FormRow addImagePicker(ui::Form& form, const Workspace& workspace,
                           ui::Binding<std::optional<WADImagePath>> imagePath, ui::LiveText label = "Image");

/// A section with the image picker, the image's cells, X and Y. Choosing another image goes back to its first cell.
/// Each change is one write of the binding.
ui::FormSection addSpriteSection(ui::Form& form, const Workspace& workspace, ui::Binding<SpriteChoice> sprite,
                                 ui::LiveText title = "Sprite");

}  // namespace vxm
