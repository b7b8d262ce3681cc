#pragma once

#include "VXMMapCore/model/WADAssetPath.h"
#include "VXMMapCore/validation/LevelNumbering.h"
#include "Vexmoor_Editor/resources/WADFontInspection.h"

#include <memory>
#include <optional>
#include <string>

namespace vxm {

class FontFace;
class WADResourceStore;
struct VXMMap;

/// The font of a campaign's menus and messages, proven to cover all their texts.
struct PreparedTerminalFont {
    WADFontPath path;
    std::string postScriptName;
    /// What labels take; never null.
    std::shared_ptr<const FontFace> face;

    /// Checks and registers the campaign's font, and makes it the active one. Throws `Error`.
    static PreparedTerminalFont prepare(const WADResourceStore& resourceStore, const VXMMap& campaign,
                                        LevelNumbering numbering = {});
    /// Which of the campaign's texts `prepare` proves the font can draw: its briefings and its triggers' messages.
    static constexpr auto checkedLevelStartMessages = WADFontInspection::LevelStartMessages::excluded;

    /// The font of this thread's innermost `TerminalFontScope`, or else the one prepared last.
    static std::optional<PreparedTerminalFont> active();

    bool operator==(const PreparedTerminalFont&) const = default;
};

/// Makes a font the active one on this thread while it exists. Each play-test holds one through its frames and its
/// input, so that campaigns shown side by side keep their own fonts.
class [[nodiscard]] TerminalFontScope {
public:
    explicit TerminalFontScope(PreparedTerminalFont font);
    TerminalFontScope(const TerminalFontScope&) = delete;
    TerminalFontScope& operator=(const TerminalFontScope&) = delete;
    ~TerminalFontScope();

private:
    PreparedTerminalFont font_;
    const PreparedTerminalFont* outer_;
};

}  // namespace vxm
