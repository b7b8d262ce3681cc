#include "tests/support/PlaceholderPackages.h"

#include "Platform/base/Files.h"
#include "Platform/media/M4a.h"
#include "Platform/media/Png.h"
#include "VXMMapCore/geometry/MapKeyWallAtlas.h"

namespace vxm::test {
namespace {

constexpr Int placeholderSoundFrames = 2'400;

const PackageFiles& runtimeFiles()
{
    static const PackageFiles files{
        {"images/bar-energy.png", solidPng(24, 24, {240, 200, 40, 255})},
        {"images/bar-health.png", solidPng(24, 24, {220, 60, 60, 255})},
        {"images/bar-shield.png", solidPng(24, 24, {60, 160, 240, 255})},
        {"images/bullet.png", solidPng(4, 4)},
        {"images/chrono-font.png", solidPng(60, 7)},
        {"images/clock.png", solidPng(24, 24, {20, 40, 20, 255})},
        {"images/clock-face.png", solidPng(11, 11)},
        {"images/enemy-tank.png", solidPng(16, 16, {220, 60, 60, 255})},
        {"images/exit.png", solidPng(32, 16, {60, 200, 200, 255})},
        {"images/flag.png", solidPng(48, 16, {240, 200, 40, 255})},
        {"images/kestrix.png", solidPng(16, 16, {60, 220, 60, 255})},
        {"images/out-of-bounds.png", solidPng(48, 48, {16, 16, 24, 255})},
        {"images/pause.png", solidPng(12, 12)},
        {"images/ring.png", solidPng(544, 64, {8, 8, 8, 8})},
        {"images/shield.png", solidPng(64, 64, {8, 24, 40, 40})},
        {std::string(StartMenuWordmark::resourcePath),
         Bytes(
             R"({"rows": ["█ █ █▀▀ ▀▄▀", "▀▄▀ ██▄ ▄▀▄"], "brightColumnRange": {"lowerBound": 8, "upperBound": 11}})")},
    };
    return files;
}

/// Each image has a colour of its own, so that things can be told apart in a screenshot.
const Bytes& atlasPng(const WADImagePath& path, MapImageDimensions size)
{
    static std::map<std::tuple<WADImagePath, Int, Int>, Bytes> made;
    Bytes& png = made[{path, size.width, size.height}];
    if (png.empty()) {
        const std::size_t hash = std::hash<std::string>{}(path.rawValue());
        const auto channel = [&](int index) { return static_cast<std::uint8_t>(hash >> 8 * index | 0x40); };
        png = solidPng(static_cast<int>(size.width), static_cast<int>(size.height),
                       {channel(0), channel(1), channel(2), 255});
    }
    return png;
}

/// For each definition's image, the smallest one that holds all its sprites.
PackageFiles atlases(const VXMMap& campaign)
{
    constexpr Int side = MapAtlas::spriteSize;
    constexpr Int lastCell = MapKeyWallAtlas::imageSize - side;
    std::map<WADImagePath, MapImageDimensions> sizes;
    const auto cover = [&](const WADImagePath& path, Int x, Int y) {
        MapImageDimensions& size = sizes[path];
        size = {std::max(size.width, x + side), std::max(size.height, y + side)};
    };
    for (const MapTile& tile : campaign.tiles) {
        if (tile.source.kind == MapTileSource::Kind::staticTile)
            cover(tile.imagePath, tile.source.x, tile.source.y);
        else
            cover(tile.imagePath, lastCell, tile.source.kind == MapTileSource::Kind::laser ? 0 : lastCell);
    }
    for (const MapMob& mob : campaign.mobs)
        cover(mob.imagePath, mob.x, mob.y);
    for (const MapPowerup& powerup : campaign.powerups)
        cover(powerup.imagePath, powerup.x, powerup.y);

    PackageFiles files;
    for (const auto& [path, size] : sizes)
        files[path.rawValue()] = atlasPng(path, size);
    return files;
}

template <class Value>
void assignIfAbsent(std::optional<Value>& slot, const Value& value)
{
    if (!slot)
        slot = value;
}

}  // namespace

Bytes solidPng(int width, int height, Pixel color)
{
    return encodePng(Image(width, height, color));
}

Bytes toneM4a(Int frameCount, AudioFormat format, double hertz)
{
    AudioBuffer sound{format, {}};
    for (Int frame = 0; frame < frameCount; ++frame) {
        const double phase = 2 * pi * hertz * static_cast<double>(frame) / format.sampleRate;
        sound.samples.insert(sound.samples.end(), format.channelCount, static_cast<float>(std::sin(phase) / 2));
    }
    return encodeM4a(sound, {.loops = true});
}

const Bytes& placeholderFont()
{
    static const Bytes font = readFile("/usr/share/fonts/pc/Px_IBM_VGA9.ttf");
    return font;
}

VXMMap smallCampaign()
{
    std::vector<std::string_view> rows(10, "............");
    rows[1] = ".S..........";
    rows[8] = "..........E.";
    MapLevel room = drawnLevel(rows);
    room.floorImagePath = WADImagePath::fromLeafName("floor.png");
    room.idleMusicPath.reset();
    room.fightMusicPath.reset();
    VXMMap campaign = playableCampaign({room});
    campaign.gameAudio.drone.asset.reset();
    return withRequiredAudio(campaign);
}

VXMMap withRequiredAudio(VXMMap campaign)
{
    assignIfAbsent(campaign.gameAudio.drone.asset, WADMusicPath::fromLeafName("drone.m4a"));
    for (std::size_t index = 0; index < campaign.levels.size(); ++index) {
        MapLevel& level = campaign.levels.edit(index);
        assignIfAbsent(level.idleMusicPath, WADMusicPath::fromLeafName("idle.m4a"));
        assignIfAbsent(level.fightMusicPath, WADMusicPath::fromLeafName("fight.m4a"));
    }

    if (campaign.soundEffects.empty())
        campaign.soundEffects = {{"beep", "Beep", WADSoundEffectPath::fromLeafName("beep.m4a")}};
    const Identifier sound = campaign.soundEffects.front().id;
    for (const KestrixSoundRole role : allCases<KestrixSoundRole>())
        assignIfAbsent(campaign.kestrix.soundEffects[role], sound);
    for (MapPowerup& powerup : campaign.powerups.edit())
        assignIfAbsent(powerup.pickupSoundEffectID, sound);
    return campaign;
}

VXMWAD placeholderPackage(const VXMMap& campaign, PackageFiles files)
{
    static const Bytes messageBox = solidPng(24, 24, {10, 30, 10, 255});
    static const Bytes floor = solidPng(64, 64, {48, 52, 60, 255});
    static const Bytes music = toneM4a(placeholderMusicFrames);
    static const Bytes sound = toneM4a(placeholderSoundFrames);

    // Earlier entries win.
    files.insert(runtimeFiles().begin(), runtimeFiles().end());
    files.emplace(campaign.gameplay.managerMessageBoxImagePath.rawValue(), messageBox);
    files.emplace(campaign.terminalFont.rawValue(), placeholderFont());
    files.merge(atlases(campaign));
    for (const WADImagePath& path : referencedImagePaths(campaign))
        files.emplace(path.rawValue(), floor);
    for (const Identifier path : campaign.referencedAudioPaths())
        files.emplace(path.str(), WADMusicPath::fromRawValue(path.str()) ? music : sound);
    return VXMWAD(campaign, std::move(files));
}

VXMWAD playablePackage(const VXMMap& campaign)
{
    return placeholderPackage(withRequiredAudio(campaign));
}

PreparedCampaignPtr prepared(const VXMMap& campaign)
{
    return prepared(playablePackage(campaign));
}

PreparedCampaignPtr prepared(const VXMWAD& wad)
{
    return PreparedCampaign::prepare(WADResourceStore::materializing(wad));
}

}  // namespace vxm::test
