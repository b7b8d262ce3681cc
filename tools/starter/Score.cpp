#include "tools/starter/Score.h"

#include "Platform/base/Text.h"

#include <span>

namespace vxm::starter {
namespace {

const std::map<std::string_view, Wave> waves{
    {"sine", Wave::sine}, {"triangle", Wave::triangle}, {"square", Wave::square},
    {"saw", Wave::saw},   {"bell", Wave::bell},         {"noise", Wave::noise},
};

const std::map<std::string_view, double Voice::*> voiceSettings{
    {"attack", &Voice::attack}, {"decay", &Voice::decay},   {"sustain", &Voice::sustain}, {"release", &Voice::release},
    {"cutoff", &Voice::cutoff}, {"bright", &Voice::bright}, {"lowcut", &Voice::lowcut},   {"bend", &Voice::bend},
    {"glide", &Voice::glide},   {"detune", &Voice::detune}, {"gain", &Voice::gain},       {"pan", &Voice::pan},
    {"echo", &Voice::echo},
};

/// Semitones above C.
const std::map<std::string_view, int> pitches{
    {"C", 0},  {"Db", 1}, {"D", 2},  {"Eb", 3}, {"E", 4},   {"F", 5},
    {"Gb", 6}, {"G", 7},  {"Ab", 8}, {"A", 9},  {"Bb", 10}, {"B", 11},
};

/// Reads "name wave setting=value ...".
Voice parseVoice(std::string_view line)
{
    const auto fields = words(line);
    if (fields.size() < 2)
        throw SourceError("A voice needs a name and a wave", line);
    Voice voice{.wave = named(waves, fields[1], "wave")};
    for (const std::string_view field : std::span(fields).subspan(2)) {
        const auto sides = text::split(field, '=');
        voice.*named(voiceSettings, sides.front(), "voice setting") = number(sides.back());
    }
    return voice;
}

/// Reads "Bb3", or "x" for a voice without pitch.
int parseKey(std::string_view word)
{
    constexpr int middleC = 60;
    if (word == "x")
        return middleC;
    const std::size_t octaveStart = word.empty() ? 0 : word.size() - 1;
    return middleC + named(pitches, word.substr(0, octaveStart), "pitch") +
           12 * (integer(word.substr(octaveStart)) - 4);
}

/// Plays `bars` over and over through a range such as "9-16". Each bar is shared evenly among its words.
void addRange(const Voice& voice, std::string_view range, std::span<const std::string_view> bars, double barLength,
              std::vector<Note>& notes)
{
    const auto ends = text::split(range, '-');
    const Int first = integer(ends.front());
    const Int last = integer(ends.back());
    if (first < 1)
        throw SourceError("Bars count from 1", range);

    std::size_t firstSounding = notes.size();
    for (Int bar = first; bar <= last; ++bar) {
        const auto steps = words(bars[(bar - first) % bars.size()]);
        const double stepLength = barLength / steps.size();
        for (std::size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] == "-") {
                for (Note& held : std::span(notes).subspan(firstSounding))
                    held.length += stepLength;
                continue;
            }
            firstSounding = notes.size();
            if (steps[step] == ".")
                continue;
            for (const std::string_view key : text::split(steps[step], '+'))
                notes.push_back({&voice, parseKey(key), (bar - 1) * barLength + step * stepLength, stepLength});
        }
    }
}

}  // namespace

Score::Score(std::string_view voices, std::string_view pieces) : pieces_(pieces)
{
    const SourceText source(voices);
    for (const Section& family : source.sections()) {
        for (const std::string_view line : family.lines)
            voices_[words(line).front()] = parseVoice(line);
    }
}

Piece Score::piece(const Section& section, double barLength) const
{
    Piece piece;
    if (section.hasSetting("drive"))
        piece.drive = number(section.setting("drive"));
    addNotes(section, barLength, piece.notes);
    return piece;
}

void Score::addNotes(const Section& section, double barLength, std::vector<Note>& notes) const
{
    constexpr std::string_view include = "include ";
    for (const std::string_view line : section.lines) {
        if (line.starts_with(include))
            addNotes(pieces_.at(line.substr(include.size())), barLength, notes);
        else if (line.contains(':'))
            addLine(line, barLength, notes);
    }
}

/// Reads "voice range ... : bar | bar ...".
void Score::addLine(std::string_view line, double barLength, std::vector<Note>& notes) const
{
    const auto sides = text::split(line, ':');
    const auto head = words(sides.front());
    if (head.size() < 2)
        throw SourceError("Notes need a voice and a range of bars", line);
    const Voice& voice = named(voices_, head.front(), "voice");
    const auto bars = text::split(sides.back(), '|');
    for (const std::string_view range : std::span(head).subspan(1))
        addRange(voice, range, bars, barLength, notes);
}

}  // namespace vxm::starter
