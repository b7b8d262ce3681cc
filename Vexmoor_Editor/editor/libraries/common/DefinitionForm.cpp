#include "Vexmoor_Editor/editor/libraries/common/DefinitionForm.h"

#include "Vexmoor_Editor/editor/widgets/frames/Sheet.h"
#include "Vexmoor_Editor/editor/workspace/Workspace.h"

namespace vxm {

void DefinitionForm::present(QWidget* origin, std::unique_ptr<DefinitionForm> form, const Chrome& chrome,
                             std::optional<Identifier>& selection)
{
    const bool isEditing = form->editedID_.has_value();
    auto& sheet = ui::Sheet::create(origin, {.title = fmt::format("{} {}", isEditing ? "Edit" : "Add", chrome.noun),
                                             .errorTitle = fmt::format("{} Error", chrome.noun),
                                             .width = chrome.width,
                                             .height = chrome.height});
    DefinitionForm& kept = *sheet.keep(std::move(form));
    kept.addRows(sheet.form());
    const ui::Problem problem = [&kept] { return kept.validationMessage(); };
    sheet.confirm(isEditing ? "Save" : "Add", problem, [&kept, &selection] { selection = kept.store(); });
    sheet.present();
}

Identifier DefinitionForm::store() const
{
    if (const InputProblem problem = validationMessage())
        throw Error(*problem);
    return workspace_.edit([this](VexmoorMapDocument& document) {
        if (!editedID_)
            return add(document);
        save(document, *editedID_);
        return *editedID_;
    });
}

}  // namespace vxm
