#include "Vexmoor_Editor/editor/libraries/common/SpriteFields.h"

#include "Vexmoor_Editor/editor/libraries/common/AtlasCellPicker.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {
namespace {

using OptionalImagePath = std::optional<WADImagePath>;

template <class Whole, class Member>
ui::Binding<Member> memberBinding(const ui::Binding<Whole>& whole, Member Whole::*member)
{
    const auto set = [=](const Member& value) {
        Whole changed = whole.get();
        changed.*member = value;
        whole.set(changed);
    };
    return {[=] { return whole.get().*member; }, set};
}

}  // namespace

ui::Binding<SpriteChoice> spriteBinding(OptionalImagePath& imagePath, Int& x, Int& y)
{
    const auto set = [&](const SpriteChoice& sprite) {
        imagePath = sprite.imagePath;
        x = sprite.origin.x;
        y = sprite.origin.y;
    };
    return {[&] { return SpriteChoice{imagePath, {x, y}}; }, set};
}

ui::FormRow addImagePicker(ui::Form& form, const Workspace& workspace, ui::Binding<OptionalImagePath> imagePath,
                           ui::LiveText label)
{
    const auto choices = [&workspace] {
        std::vector<ui::Choice<OptionalImagePath>> choices;
        for (const WADImagePath& path : workspace.document().wad().imagePaths())
            choices.push_back({path, path.leafName()});
        return choices;
    };
    return form.picker(std::move(label), {std::move(imagePath), choices});
}

ui::FormSection addSpriteSection(ui::Form& form, const Workspace& workspace, ui::Binding<SpriteChoice> sprite,
                                 ui::LiveText title)
{
    const auto imagePath = [sprite] { return sprite.get().imagePath; };
    const auto chooseImage = [sprite](const OptionalImagePath& path) {
        if (path != sprite.get().imagePath)
            sprite.set({path, {}});
    };
    const ui::Binding<MapAtlasOrigin> origin = memberBinding(sprite, &SpriteChoice::origin);

    const ui::FormSection section = form.section(std::move(title));
    addImagePicker(form, workspace, ui::binding(imagePath, chooseImage));
    form.custom(singleAtlasCellPicker(workspace, imagePath, origin)).visibleIf([imagePath] {
        return imagePath().has_value();
    });
    form.integer("X", memberBinding(origin, &MapAtlasOrigin::x));
    form.integer("Y", memberBinding(origin, &MapAtlasOrigin::y));
    return section;
}

}  // namespace vxm
