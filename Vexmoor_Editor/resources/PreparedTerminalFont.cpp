#include "Vexmoor_Editor/resources/PreparedTerminalFont.h"

#include "Vexmoor_Editor/resources/ProcessFontRegistrar.h"
#include "Vexmoor_Editor/resources/WADFontInspection.h"
#include "Vexmoor_Editor/resources/WADResourceStore.h"

#include <mutex>

namespace vxm {
namespace {

thread_local const PreparedTerminalFont* scopedFont = nullptr;

std::mutex latestFontMutex;
std::optional<PreparedTerminalFont> latestFont;

}  // namespace

PreparedTerminalFont PreparedTerminalFont::prepare(const WADResourceStore& resourceStore, const VXMMap& campaign,
                                                   LevelNumbering numbering)
{
    const WADFontPath& path = campaign.terminalFont;
    const Bytes data = resourceStore.loadedResource(path.rawValue());
    const auto texts = WADFontInspection::texts(campaign, checkedLevelStartMessages, numbering);
    const WADFontInspection::Font inspected = WADFontInspection::validateCoverage(data, path, texts);
    const std::filesystem::path url = resourceStore.verifiedResourceURL(path.rawValue());
    const PreparedTerminalFont font{path, inspected.postScriptName,
                                    ProcessFontRegistrar::shared().registerFace(inspected.face, url, path.rawValue())};

    const std::scoped_lock lock(latestFontMutex);
    latestFont = font;
    return font;
}

std::optional<PreparedTerminalFont> PreparedTerminalFont::active()
{
    if (scopedFont)
        return *scopedFont;
    const std::scoped_lock lock(latestFontMutex);
    return latestFont;
}

TerminalFontScope::TerminalFontScope(PreparedTerminalFont font)
    : font_(std::move(font)), outer_(std::exchange(scopedFont, &font_))
{
}

TerminalFontScope::~TerminalFontScope()
{
    scopedFont = outer_;
}

}  // namespace vxm
