#include "VXMMapCore/validation/ManagerMessage.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"
#include "Vexmoor_Editor/editor/levels/LevelSheets.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"

#include <fmt/format.h>

namespace vxm {
namespace {

/// Where the two text sheets differ.
struct LevelTextSheetKind {
    const char* windowTitle;
    const char* titlePrefix;
    std::string help;
    const char* errorTitle;
    /// Fixed text before the editor.
    std::string prefix;
    int editorHeight;
    std::optional<std::string> MapLevel::*text;
    void (*save)(VexmoorMapDocument&, std::string_view, const Uuid&);
};

constexpr int editorWidth = 480;

void present(QWidget* origin, Workspace& workspace, const MapLevel& level, const LevelTextSheetKind& kind)
{
    auto& sheet = ui::Sheet::create(
        origin,
        {.title = kind.windowTitle, .errorTitle = kind.errorTitle, .width = editorWidth + 2 * ui::metrics::margin});
    auto& text = sheet.keep((level.*kind.text).value_or(""));
    const Uuid levelID = level.id;
    // The level can be undone away while the sheet is open; the title then keeps its number, and Save reports it.
    const std::size_t openedNumber = workspace.campaign().levelIndex(levelID).value_or(0) + 1;
    const ui::View title = ui::paragraph(
        [&workspace, levelID, openedNumber, prefix = std::string(kind.titlePrefix)] {
            return prefix + std::to_string(workspace.campaign()
                                               .levelIndex(levelID)
                                               .transform([](std::size_t index) { return index + 1; })
                                               .value_or(openedNumber));
        },
        ui::TextRole::headline);
    const ui::View help = ui::paragraph(kind.help, ui::TextRole::subheadline, ui::Tone::secondary);
    const ui::View editor = ui::textBox(ui::binding(text), kind.prefix);
    editor->setMinimumSize(editorWidth, kind.editorHeight);
    editor->findChild<ui::TerminalTextEditor*>()->setAccessibleName(kind.windowTitle);
    sheet.add(ui::column({title, help, editor}, {.margins = ui::inset(ui::metrics::margin)}));
    sheet.confirm("Save", [&workspace, &text, levelID, save = kind.save] {
        workspace.edit([&](VexmoorMapDocument& document) { save(document, text, levelID); });
    });
    sheet.present();
}

}  // namespace

void EditBriefingSheet::present(QWidget* origin, Workspace& workspace, const MapLevel& level)
{
    vxm::present(origin, workspace, level,
                 {.windowTitle = "Post-Level Briefing",
                  .titlePrefix = "Post-Level Briefing — Level ",
                  .help = "Shown as a terminal briefing when the level is completed. Leave empty for a status-only "
                          "briefing. Keep it to one screen.",
                  .errorTitle = "Briefing Error",
                  .prefix = {},
                  .editorHeight = 280,
                  .text = &MapLevel::briefingText,
                  .save = edits::setBriefingText});
}

void EditLevelStartManagerMessageSheet::present(QWidget* origin, Workspace& workspace, const MapLevel& level)
{
    const std::string prefix(MapTriggerValidation::managerPrefix);
    vxm::present(origin, workspace, level,
                 {.windowTitle = "On Level Start Manager Message",
                  .titlePrefix = "On Level Start Manager Message — Level ",
                  .help = fmt::format("Shown after the Kestrix finishes assembling. The game adds the {} prefix. "
                                      "Leave empty for no message.",
                                      prefix),
                  .errorTitle = "Manager Message Error",
                  .prefix = prefix,
                  .editorHeight = 180,
                  .text = &MapLevel::onLevelStartManagerMessage,
                  .save = edits::setOnLevelStartManagerMessage});
}

}  // namespace vxm
