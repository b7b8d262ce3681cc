#include "tools/starter/Sounds.h"

#include "Platform/media/M4a.h"
#include "tools/starter/Score.h"

#include <fmt/format.h>

#include <future>

namespace vxm::starter {
namespace {

constexpr double secondsPerBar = 2.5;
constexpr int barsPerTrack = 24;

Score score(std::string_view path)
{
    return Score(sourceFile("sound/voices.txt"), sourceFile(path));
}

WADSoundEffectPath effectPath(const Section& effect)
{
    return WADSoundEffectPath::fromLeafName(fmt::format("{}.m4a", effect.name));
}

Bytes recordTrack(Piece piece, MusicLength length)
{
    const double seconds = secondsPerBar * (length == MusicLength::full ? barsPerTrack : 1);
    std::erase_if(piece.notes, [&](const Note& note) { return note.start >= seconds; });
    for (Note& note : piece.notes)
        note.length = std::min(note.length, seconds);
    return encodeM4a(synthesiseLoop(piece, seconds), {.loops = true, .quick = true});
}

}  // namespace

std::vector<MapSoundEffect> soundEffects()
{
    std::vector<MapSoundEffect> cues;
    const SourceText source(sourceFile("sound/effects.txt"));
    for (const Section& effect : source.sections()) {
        cues.push_back({.id = effect.name,
                        .displayName = std::string(effect.setting("name")),
                        .asset = effectPath(effect),
                        .mixLevel = AudioMixLevel::clamped(integer(effect.setting("level")))});
    }
    return cues;
}

GameAudioConfiguration gameAudio()
{
    // The game plays a level's music at a tenth of full level; every other level is set against that.
    return {.menu = {WADMusicPath::fromLeafName("menu.m4a"), AudioMixLevel::clamped(14)},
            .drone = {WADMusicPath::fromLeafName("drone.m4a"), AudioMixLevel::clamped(2)},
            .interface = {"focus", "activate", "back", "increment", "decrement", "destructive"}};
}

PackageFiles recordSounds(MusicLength length)
{
    const Score music = score("sound/music.txt");
    std::map<std::string, std::future<Bytes>> tracks;
    for (const Section& section : music.sections()) {
        // The other sections are passages that tracks include.
        if (WADMusicPath::isValidLeafName(section.name)) {
            tracks[WADMusicPath::fromLeafName(section.name).rawValue()] =
                std::async(std::launch::async, recordTrack, music.piece(section, secondsPerBar), length);
        }
    }

    PackageFiles files;
    const Score effects = score("sound/effects.txt");
    for (const Section& effect : effects.sections()) {
        const Piece piece = effects.piece(effect, number(effect.setting("bar")));
        files[effectPath(effect).rawValue()] = encodeM4a(synthesiseOnce(piece), {.quick = true});
    }
    for (auto& [path, track] : tracks)
        files[path] = track.get();
    return files;
}

}  // namespace vxm::starter
