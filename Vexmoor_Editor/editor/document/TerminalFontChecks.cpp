#include "Vexmoor_Editor/editor/document/TerminalFontChecks.h"

#include "Vexmoor_Editor/editor/document/MapDocumentError.h"
#include "Vexmoor_Editor/editor/document/edits/LevelEdits.h"
#include "Vexmoor_Editor/resources/WADFontInspection.h"

namespace vxm {
namespace {

void validateCoverage(const VXMWAD& wad, const WADFontPath& font, const WADFontInspection::Texts& texts)
{
    const std::optional<Bytes> data = wad.fileData(font.rawValue());
    if (!data)
        throw MapDocumentError::unknownWADAsset(font.rawValue());
    WADFontInspection::validateCoverage(*data, font, texts);
}

}  // namespace

void validateCampaignCoverage(const VXMWAD& wad, const WADFontPath& font)
{
    validateCoverage(wad, font, WADFontInspection::texts(wad.campaign()));
}

void validateMessageCoverage(const VXMWAD& wad, const Uuid& levelID, const Uuid& ownerID, const std::string& message)
{
    const auto levelNumber = static_cast<Int>(levelIndex(levelID, wad.campaign()) + 1);
    WADFontInspection::Texts texts;
    texts.managerMessages.push_back({levelNumber, ownerID, message});
    validateCoverage(wad, wad.campaign().terminalFont, texts);
}

}  // namespace vxm
