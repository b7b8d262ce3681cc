#pragma once

#include "Platform/base/Fatal.h"
#include "Platform/base/Identifier.h"

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vxm {

/// What the package paths of one kind of asset look like.
struct WADAssetPathRule {
    std::string_view directoryName;
    std::string_view suffix;
    bool allowsSubdirectories = false;
    /// What a reader says of a text that breaks the rule.
    std::string_view expectation;

    bool acceptsPath(std::string_view path) const;
    /// Tests what follows the directory name and its slash.
    bool acceptsName(std::string_view name) const;
};

inline constexpr WADAssetPathRule imagePathRule{"images", ".png", false, "Expected a root images directory PNG path."};
inline constexpr WADAssetPathRule fontPathRule{"fonts", ".ttf", false,
                                               "Expected a TTF leaf path inside the root fonts directory."};
inline constexpr WADAssetPathRule musicPathRule{"music", ".m4a", true,
                                                "Expected an M4A path inside the music directory."};
inline constexpr WADAssetPathRule soundEffectPathRule{"sfx", ".m4a", true,
                                                      "Expected an M4A path inside the sfx directory."};

/// A package path that is known to follow its rule; the file need not exist.
template <const WADAssetPathRule& Rule>
class WADAssetPath {
public:
    static constexpr std::string_view directoryName = Rule.directoryName;
    static constexpr std::string_view expectation = Rule.expectation;

    /// The path with this full text ("images/flag.png"), or nothing when the text breaks the rule.
    static std::optional<WADAssetPath> fromRawValue(std::string_view path)
    {
        return Rule.acceptsPath(path) ? std::optional(WADAssetPath(path)) : std::nullopt;
    }

    static bool isValidLeafName(std::string_view name) { return Rule.acceptsName(name); }

    /// The path of a fixed file name. Test any other name with `isValidLeafName` first.
    static WADAssetPath fromLeafName(std::string_view name)
    {
        require(isValidLeafName(name), "An asset path needs a valid file name");
        return WADAssetPath(std::string(directoryName).append("/").append(name));
    }

    const std::string& rawValue() const { return path_.str(); }
    /// The path without its root directory.
    std::string leafName() const { return rawValue().substr(directoryName.size() + 1); }
    Identifier identifier() const { return path_; }

    auto operator<=>(const WADAssetPath&) const = default;

private:
    explicit WADAssetPath(std::string_view path) : path_(path) {}

    Identifier path_;
};

/// A PNG file directly inside "images".
using WADImagePath = WADAssetPath<imagePathRule>;
/// A TrueType file directly inside "fonts".
using WADFontPath = WADAssetPath<fontPathRule>;
/// An M4A file anywhere below "music".
using WADMusicPath = WADAssetPath<musicPathRule>;
/// An M4A file anywhere below "sfx".
using WADSoundEffectPath = WADAssetPath<soundEffectPathRule>;

}  // namespace vxm

template <const vxm::WADAssetPathRule& Rule>
struct std::hash<vxm::WADAssetPath<Rule>> {
    std::size_t operator()(const vxm::WADAssetPath<Rule>& path) const noexcept
    {
        return std::hash<vxm::Identifier>{}(path.identifier());
    }
};
