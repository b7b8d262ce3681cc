#include "tools/starter/StarterCampaign.h"

#include "Platform/base/EmbeddedFiles.h"
#include "Platform/base/Random.h"
#include "Platform/media/Png.h"
#include "tools/starter/Definitions.h"
#include "tools/starter/LevelText.h"
#include "tools/starter/PixelArt.h"
#include "tools/starter/SourceText.h"

namespace vxm {
EmbeddedFiles starterFonts();
}

namespace vxm::starter {
namespace {

constexpr std::string_view fontName = "Px_IBM_VGA9.ttf";
constexpr std::uint64_t identifierSeed = 0x5645584D4F4F52;

PackageFiles makeFiles(MusicLength music)
{
    PackageFiles files = recordSounds(music);
    for (const auto& [name, picture] : drawPictures())
        files[WADImagePath::fromLeafName(name).rawValue()] = encodePng(picture);
    files[WADFontPath::fromLeafName(fontName).rawValue()] = Bytes(std::string(starterFonts().at(fontName)));
    files["FONT-LICENSE.txt"] = Bytes(std::string(sourceFile("FONT-LICENSE.txt")));
    files["ui/start-menu-wordmark.json"] = Bytes(std::string(sourceFile("start-menu-wordmark.json")));
    return files;
}

template <MusicLength Music>
const PackageFiles& cachedFiles()
{
    static const PackageFiles files = makeFiles(Music);
    return files;
}

}  // namespace

VXMMap campaign()
{
    RandomGenerator ids(identifierSeed);
    VXMMap map{.id = Uuid::random(ids),
               .tiles = tiles(),
               .personas = personas(),
               .mobs = mobs(),
               .powerups = powerups(),
               .soundEffects = soundEffects(),
               .kestrix = kestrix(),
               .gameAudio = gameAudio(),
               .terminalFont = WADFontPath::fromLeafName(fontName)};
    for (const std::string_view text : sourceFiles("levels/"))
        map.levels.append(parseLevel(text, ids));
    return map;
}

VXMWAD package(MusicLength music)
{
    return package(campaign(), music);
}

VXMWAD package(const VXMMap& manifest, MusicLength music)
{
    using enum MusicLength;
    return VXMWAD(manifest, music == full ? cachedFiles<full>() : cachedFiles<oneBar>());
}

}  // namespace vxm::starter
