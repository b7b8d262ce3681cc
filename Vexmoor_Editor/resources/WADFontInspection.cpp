#include "Vexmoor_Editor/resources/WADFontInspection.h"

#include "Platform/base/IdentityCache.h"
#include "Platform/base/Text.h"
#include "Platform/media/FontFace.h"
#include "VXMMapCore/model/VXMMap.h"
#include "VXMMapCore/validation/ManagerMessage.h"
#include "Vexmoor_Editor/resources/Quoting.h"

#include <algorithm>
#include <optional>

namespace vxm {

using FontError = WADFontInspectionError;

FontError FontError::invalidFont(const WADFontPath& path)
{
    return FontError(fmt::format("WAD font '{}' is not a readable font.", path.rawValue()));
}

FontError FontError::unsupportedFormat(const WADFontPath& path)
{
    return FontError(fmt::format("WAD font '{}' is not a TrueType font.", path.rawValue()));
}

FontError FontError::missingPostScriptName(const WADFontPath& path)
{
    return FontError(fmt::format("WAD font '{}' does not provide a PostScript name.", path.rawValue()));
}

FontError FontError::unrenderableText(const WADFontPath& path, std::string_view context, std::string_view line)
{
    return FontError(fmt::format("WAD font '{}' cannot render {}: {}.", path.rawValue(), context, quotedText(line)));
}

FontError FontError::substitutedFont(const WADFontPath& path, std::string_view context, std::string_view substitute,
                                     std::string_view line)
{
    return FontError(fmt::format("WAD font '{}' requires substitute font '{}' to render {} in {}.", path.rawValue(),
                                 substitute, quotedText(line), context));
}

namespace WADFontInspection {
namespace {

constexpr std::size_t rememberedFontBytes = 64 << 20;

/// Mirrors text layout, which composes characters and draws nothing for controls.
std::optional<FontError> lineFault(const Font& font, std::string_view line, std::string_view context)
{
    for (const char32_t scalar : text::scalars(text::composed(line))) {
        if (text::isControl(scalar) || font.face->covers(scalar))
            continue;
        const auto& fallback = FontFace::fallback();
        if (fallback && fallback->covers(scalar))
            return FontError::substitutedFont(font.path, context, fallback->postScriptName(), line);
        return FontError::unrenderableText(font.path, context, line);
    }
    return std::nullopt;
}

/// The failure of the first line that the font cannot draw.
std::optional<FontError> textFault(const Font& font, std::string_view text, std::string_view context)
{
    const std::u32string scalars = text::scalars(text);
    for (std::u32string_view rest = scalars; !rest.empty();) {
        const std::u32string_view line(rest.begin(), std::ranges::find_if(rest, text::isLineBreak));
        if (auto fault = lineFault(font, text::fromScalars(line), context))
            return fault;
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    return std::nullopt;
}

/// Hands `visit` the level number and the failure of each text that the font cannot draw, in the order of the check.
template <class Visit>
void visitFaults(const Font& font, const Texts& texts, Visit&& visit)
{
    for (const BriefingText& briefing : texts.briefings) {
        if (auto fault = textFault(font, briefing.text, fmt::format("Level {} briefing", briefing.levelNumber)))
            visit(briefing.levelNumber, *std::move(fault));
    }
    for (const ManagerMessageText& message : texts.managerMessages) {
        if (auto fault = textFault(font, MapTriggerValidation::displayText(message.text),
                                   fmt::format("Level {} manager message trigger {}", message.levelNumber, message.id)))
            visit(message.levelNumber, *std::move(fault));
    }
}

void appendTexts(Texts& texts, const MapLevel& level, Int number, LevelStartMessages levelStartMessages)
{
    texts.briefings.push_back({number, level.briefingText.value_or("")});
    for (const MapTrigger& trigger : level.triggers) {
        if (trigger.action.isManagerMessage())
            texts.managerMessages.push_back({number, trigger.id, trigger.action.message()});
    }
    if (level.onLevelStartManagerMessage && levelStartMessages == LevelStartMessages::included)
        texts.managerMessages.push_back({number, level.id, *level.onLevelStartManagerMessage});
}

}  // namespace

Texts texts(const VXMMap& campaign, LevelStartMessages levelStartMessages, LevelNumbering numbering)
{
    Texts texts;
    for (std::size_t index = 0; index < campaign.levels.size(); ++index) {
        const auto number = static_cast<Int>(numbering.documentIndex(index) + 1);
        appendTexts(texts, campaign.levels[index], number, levelStartMessages);
    }
    return texts;
}

Texts levelTexts(const MapLevel& level, Int levelNumber, LevelStartMessages levelStartMessages)
{
    Texts texts;
    appendTexts(texts, level, levelNumber, levelStartMessages);
    return texts;
}

const std::string& terminalCharacterSet()
{
    static const std::string characters = [] {
        std::string ascii;
        for (char character = ' '; character <= '~'; ++character)
            ascii += character;
        return ascii + "═╔╗║╚╝╟╢┌─┐│├└┘•◙○·█▀▄░▒▓";
    }();
    return characters;
}

Font inspectFont(const Bytes& data, const WADFontPath& path)
{
    static IdentityCache<Bytes, std::shared_ptr<const FontFace>> faces(rememberedFontBytes);
    const auto face = faces.get(
        data, [&] { return FontFace::open(data); }, data.size());
    if (!face)
        throw FontError::invalidFont(path);
    if (!face->hasTrueTypeOutlines())
        throw FontError::unsupportedFormat(path);
    if (face->postScriptName().empty())
        throw FontError::missingPostScriptName(path);
    return {path, face->postScriptName(), face};
}

Font checkedFont(const Bytes& data, const WADFontPath& path)
{
    Font font = inspectFont(data, path);
    if (auto fault = textFault(font, terminalCharacterSet(), "the fixed Terminal character set"))
        throw *std::move(fault);
    return font;
}

Font validateCoverage(const Bytes& data, const WADFontPath& path, const Texts& texts)
{
    const Font font = checkedFont(data, path);
    visitFaults(font, texts, [](Int, FontError fault) { throw std::move(fault); });
    return font;
}

std::vector<TextFailure> textFailures(const Font& font, const Texts& texts)
{
    std::vector<TextFailure> failures;
    visitFaults(font, texts, [&](Int levelNumber, FontError fault) {
        failures.push_back({levelNumber, std::move(fault)});
    });
    return failures;
}

}  // namespace WADFontInspection

}  // namespace vxm
