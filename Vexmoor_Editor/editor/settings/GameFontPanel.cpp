#include "Vexmoor_Editor/editor/settings/GameFontPanel.h"

#include "Platform/base/Utility.h"
#include "Vexmoor_Editor/editor/document/edits/SettingsEdits.h"
#include "Vexmoor_Editor/editor/settings/FontSample.h"
#include "Vexmoor_Editor/editor/settings/SettingsChoices.h"
#include "Vexmoor_Editor/editor/widgets/Kit.h"

namespace vxm {
namespace {

/// The font's own size in the starter campaign, where each pixel of its design is one pixel.
constexpr int samplePixelSize = 16;
constexpr QSize sampleBounds{560, 160};

const std::vector<std::string> sampleLines{
    "MANAGER: Report to the exit, Kestrix.",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789",
    "abcdefghijklmnopqrstuvwxyz .,:;!?'\"()-+/",
};

}  // namespace

GameFontPanel::GameFontPanel(Workspace& workspace, QWidget* parent)
    : Page(workspace, parent), fonts_(terminalFontCandidates())
{
    const auto path = [this] { return campaign().terminalFont; };
    const auto choose = [this](const WADFontPath& font) {
        this->workspace().edit([&](VexmoorMapDocument& document) { edits::setTerminalFont(document, font); });
    };

    auto* form = new ui::Form;
    form->section("Terminal Font")
        .footer("Only fonts that can draw every briefing, manager message and interface text are offered.");
    form->picker("Font", {ui::binding(path, choose), [this] { return fileChoices(fonts_(document())); }},
                 [path] { return notOfferedTitle(std::optional(path())); });
    form->value("File", [path] { return path().rawValue(); });
    form->custom(ui::imageView([this] { return sample(); }, sampleBounds)).control().accessibleName("Font Sample");
    form->note([this] { return unofferedFonts(); }).visibleIf([this] { return !unofferedFonts().empty(); });
    ui::setContent(this, ui::libraryPanel({.title = "Font", .errorTitle = "Map Error", .content = form}));
}

QImage GameFontPanel::sample()
{
    const auto bytes = document().wad().fileData(campaign().terminalFont.rawValue());
    if (!bytes)
        return {};
    const QColor ink = ui::color(ui::Tone::primary);
    if (bytes->identity() != sampleFont_.identity() || ink != sampleInk_) {
        sampleFont_ = *bytes;
        sampleInk_ = ink;
        sample_ = fontSample(*bytes, sampleLines, samplePixelSize, ink);
    }
    return sample_;
}

std::string GameFontPanel::unofferedFonts()
{
    const std::vector<WADFontPath>& offered = fonts_(document());
    std::vector<std::string> others;
    for (const auto& [path, data] : document().wad().assetFiles()) {
        const auto font = WADFontPath::fromRawValue(path);
        if (font && !contains(offered, *font))
            others.push_back(font->leafName());
    }
    if (others.empty())
        return {};
    return fmt::format("Not offered, as they cannot draw every text: {}.", text::join(others, ", "));
}

}  // namespace vxm
