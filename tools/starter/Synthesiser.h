#pragma once

#include "Platform/media/AudioBuffer.h"

#include <vector>

namespace vxm::starter {

enum class Wave { sine, triangle, square, saw, bell, noise };

/// An instrument: two detuned oscillators through an envelope and a pair of filters. Times are in seconds.
struct Voice {
    Wave wave = Wave::sine;
    double attack = 0.004;
    double decay = 1;        ///< the time constant of the fall to `sustain`, which also closes the filter
    double sustain = 0;      ///< a share of full level
    double release = 0.05;   ///< the fade after the note ends
    double cutoff = 12'000;  ///< of the low-pass filter, in hertz
    double bright = 0;       ///< how many times `cutoff` is added to it as the note starts
    double lowcut = 20;      ///< of the high-pass filter, in hertz
    double bend = 0;         ///< semitones from its pitch at which the note starts
    double glide = 0.05;     ///< the time constant of the way back
    double detune = 0;       ///< cents that the oscillators lie below and above the pitch
    double gain = 1;
    double pan = 0;   ///< from -1 on the left to 1 on the right
    double echo = 0;  ///< the share sent to the echo
};

struct Note {
    const Voice* voice = nullptr;
    int key = 0;  ///< in semitones, with middle C at 60
    double start = 0;
    double length = 0;
};

struct Piece {
    std::vector<Note> notes;

    /// How hard the mix is pressed into soft clipping, which makes it louder.
    double drive = 0.7;
};

inline constexpr AudioFormat synthesisedFormat{.sampleRate = 44'100, .channelCount = 2};

/// Lasts until the last note has faded.
AudioBuffer synthesiseOnce(const Piece& piece);

/// Lasts exactly `length` seconds. What would ring on past the end is heard at the start, so the loop has no seam.
AudioBuffer synthesiseLoop(const Piece& piece, double length);

}  // namespace vxm::starter
