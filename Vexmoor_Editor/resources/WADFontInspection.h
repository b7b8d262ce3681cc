#pragma once

#include "Platform/base/Bytes.h"
#include "Platform/base/Error.h"
#include "Platform/base/Uuid.h"
#include "VXMMapCore/model/WADAssetPath.h"
#include "VXMMapCore/validation/LevelNumbering.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vxm {

class FontFace;
struct MapLevel;
struct VXMMap;

/// A font that the game cannot use, or a text that it cannot show in that font.
class WADFontInspectionError : public Error {
public:
    static WADFontInspectionError invalidFont(const WADFontPath& path);
    static WADFontInspectionError unsupportedFormat(const WADFontPath& path);
    static WADFontInspectionError missingPostScriptName(const WADFontPath& path);
    static WADFontInspectionError unrenderableText(const WADFontPath& path, std::string_view context,
                                                   std::string_view line);
    static WADFontInspectionError substitutedFont(const WADFontPath& path, std::string_view context,
                                                  std::string_view substitute, std::string_view line);

private:
    using Error::Error;
};

/// Proves that a package's font can draw everything that the game shows in it. Failures are `WADFontInspectionError`.
namespace WADFontInspection {

struct Font {
    WADFontPath path;
    std::string postScriptName;
    std::shared_ptr<const FontFace> face;
};

struct BriefingText {
    /// From 1, by the level's place in the document.
    Int levelNumber = 0;
    std::string text;
};

struct ManagerMessageText {
    /// From 1, by the level's place in the document.
    Int levelNumber = 0;
    /// The trigger's, or the level's for the message at its start.
    Uuid id;
    /// Without the speaker's prefix.
    std::string text;
};

/// A campaign's own texts, in the order in which they are checked.
struct Texts {
    std::vector<BriefingText> briefings;
    std::vector<ManagerMessageText> managerMessages;
};

enum class LevelStartMessages { included, excluded };

/// Every level's briefing, and level by level the messages of its triggers and then the one at its start.
Texts texts(const VXMMap& campaign, LevelStartMessages levelStartMessages = LevelStartMessages::included,
            LevelNumbering numbering = {});
/// The part of `texts` that comes from one level.
Texts levelTexts(const MapLevel& level, Int levelNumber, LevelStartMessages levelStartMessages);

/// The 120 characters of the game's own interface, as UTF-8.
const std::string& terminalCharacterSet();

/// Accepts a readable TrueType font with a PostScript name. Opened faces are remembered by blob.
Font inspectFont(const Bytes& data, const WADFontPath& path);

/// Inspects the font, then checks the terminal character set, the briefings and the messages, line by line.
Font validateCoverage(const Bytes& data, const WADFontPath& path, const Texts& texts);

/// The first steps of `validateCoverage`: inspects the font and checks the terminal character set.
Font checkedFont(const Bytes& data, const WADFontPath& path);

/// A campaign text that the font cannot draw, with what `validateCoverage` throws when it is the first.
struct TextFailure {
    Int levelNumber;
    WADFontInspectionError error;
};

/// The rest of `validateCoverage`, with a font from `checkedFont`: checks every text in the same order, and returns a
/// failure for each one that the font cannot draw.
std::vector<TextFailure> textFailures(const Font& font, const Texts& texts);

}  // namespace WADFontInspection

}  // namespace vxm
