#pragma once

#include "Platform/base/RawValue.h"
#include "Vexmoor_Editor/editor/libraries/common/SpriteRules.h"
#include "Vexmoor_Editor/editor/widgets/frames/Form.h"

#include <memory>

namespace vxm {

class Workspace;

/// The input and the rows of a sheet that serves both for adding a definition and for editing one.
class DefinitionForm {
public:
    /// What the sheets of one kind of definition have in common.
    struct Chrome {
        /// Capitalised and singular; the sheet's title and that of its alert are made from it.
        std::string_view noun;
        int width;
        int height;
    };

    DefinitionForm(const DefinitionForm&) = delete;
    DefinitionForm& operator=(const DefinitionForm&) = delete;
    virtual ~DefinitionForm() = default;

    /// Shows the form in a sheet. Confirming stores the definition as one edit and puts its ID into `selection`, which
    /// must live as long as the window.
    static void present(QWidget* origin, std::unique_ptr<DefinitionForm> form, const Chrome& chrome,
                        std::optional<Identifier>& selection);

protected:
    /// How many decimals a number field shows.
    static constexpr int fractionDigits = 4;

    /// Without `editedID` the form adds a definition.
    DefinitionForm(Workspace& workspace, std::optional<Identifier> editedID)
        : workspace_(workspace), editedID_(editedID)
    {
    }

    const Workspace& workspace() const { return workspace_; }

private:
    virtual void addRows(ui::Form& form) = 0;
    virtual InputProblem validationMessage() const = 0;
    // These are called only while there is no validation message.
    virtual Identifier add(VexmoorMapDocument& document) const = 0;
    virtual void save(VexmoorMapDocument& document, Identifier id) const = 0;

    Identifier store() const;

    Workspace& workspace_;
    std::optional<Identifier> editedID_;
};

/// Every case of an enumeration under its `title`, for a picker.
template <RawRepresentable Enum>
std::vector<ui::Choice<Enum>> titledCases()
{
    std::vector<ui::Choice<Enum>> choices;
    for (const Enum value : allCases<Enum>())
        choices.push_back({value, std::string(title(value))});
    return choices;
}

}  // namespace vxm
