#include "tools/starter/Synthesiser.h"

#include "Platform/base/Numbers.h"
#include "Platform/base/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace vxm::starter {
namespace {

constexpr double sampleRate = synthesisedFormat.sampleRate;

/// Left and right samples, side by side.
using Samples = std::vector<float>;

std::size_t frames(double seconds)
{
    return static_cast<std::size_t>(std::round(seconds * sampleRate));
}

/// A waveform with its jumps rounded off, so that high notes do not alias.
class Oscillator {
public:
    Oscillator(Wave wave, double phase, std::uint64_t seed) : wave_(wave), phase_(phase), noise_(seed) {}

    /// `step` is in cycles a sample; `strike` falls from 1 to 0 as the note decays.
    double next(double step, double strike)
    {
        phase_ += step;
        if (phase_ >= 1)
            phase_ -= 1;
        switch (wave_) {
        case Wave::sine: return std::sin(2 * pi * phase_);
        case Wave::triangle: return 4 * std::abs(phase_ - 0.5) - 1;
        case Wave::square: return saw(phase_, step) - saw(phase_ < 0.5 ? phase_ + 0.5 : phase_ - 0.5, step);
        case Wave::saw: return saw(phase_, step);
        case Wave::bell: return std::sin(2 * pi * phase_ + 1.3 * strike * strike * std::sin(8 * pi * phase_));
        case Wave::noise: break;
        }
        return 2 * noise_.unit() - 1;
    }

private:
    static double saw(double phase, double step)
    {
        const double sinceJump = std::max(1 - phase / step, 0.0);
        const double untilJump = std::max(1 - (1 - phase) / step, 0.0);
        return 2 * phase - 1 + sinceJump * sinceJump - untilJump * untilJump;
    }

    Wave wave_;
    double phase_;
    RandomGenerator noise_;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    explicit Filter(double cutoff) { tune(cutoff); }

    void tune(double cutoff)
    {
        gain_ = std::tan(pi * std::min(cutoff / sampleRate, 0.45));
        scale_ = 1 / (1 + gain_ * (gain_ + damping));
    }

    double lowPass(double input) { return advance(input).low; }
    double highPass(double input) { return advance(input).high; }

private:
    static constexpr double damping = 1.2;

    struct Outputs {
        double low;
        double high;
    };

    Outputs advance(double input)
    {
        const double high = (input - (gain_ + damping) * band_ - low_) * scale_;
        const double band = band_ + gain_ * high;
        const double low = low_ + gain_ * band;
        band_ = band + gain_ * high;
        low_ = low + gain_ * band;
        return {low, high};
    }

    double gain_ = 0;
    double scale_ = 0;
    double band_ = 0;
    double low_ = 0;
};

/// One of a note's two oscillators; `side` is -1 for the lower and 1 for the higher.
Samples playOscillator(const Note& note, int side)
{
    constexpr std::size_t framesPerTuning = 16;
    const Voice& voice = *note.voice;
    const double decayPerFrame = std::exp(-1 / (voice.decay * sampleRate));
    const bool startsApart = side > 0 && voice.detune > 0;
    Oscillator oscillator(voice.wave, startsApart ? 0.2 : 0, 2 * note.key + side);
    Filter top(voice.cutoff);
    Filter bottom(voice.lowcut);

    Samples samples(frames(note.length + voice.release));
    double strike = 1;
    double step = 0;
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double time = frame / sampleRate;
        if (frame % framesPerTuning == 0) {
            const double key = note.key + side * voice.detune / 100 + voice.bend * std::exp(-time / voice.glide);
            step = 440 * std::exp2((key - 69) / 12) / sampleRate;
            top.tune(voice.cutoff * (1 + voice.bright * strike));
        }
        const double envelope = smoothstep(time / voice.attack) * mix(voice.sustain, 1, strike) *
                                (1 - smoothstep((time - note.length) / voice.release));
        samples[frame] = envelope * bottom.highPass(top.lowPass(oscillator.next(step, strike)));
        strike *= decayPerFrame;
    }
    return samples;
}

/// Each oscillator leans to one side, which makes detuned voices wide.
Samples playNote(const Note& note)
{
    constexpr double near = 0.75;
    constexpr double far = 1 - near;
    const Voice& voice = *note.voice;
    const Samples lower = playOscillator(note, -1);
    const Samples higher = playOscillator(note, 1);

    Samples samples(2 * lower.size());
    for (std::size_t frame = 0; frame < lower.size(); ++frame) {
        samples[2 * frame] = voice.gain * (1 - voice.pan) * (near * lower[frame] + far * higher[frame]);
        samples[2 * frame + 1] = voice.gain * (1 + voice.pan) * (far * lower[frame] + near * higher[frame]);
    }
    return samples;
}

/// Repeats of `sent`, each duller than the last and on the other side, are added to `mixed`.
void addEcho(Samples& mixed, Samples sent)
{
    // Three sixteenths and two at the music's tempo.
    const std::array delays{frames(0.46875), frames(0.3125)};
    constexpr double feedback = 0.55;
    constexpr double cutoff = 2'600;

    std::array filters{Filter(cutoff), Filter(cutoff)};
    for (std::size_t frame = 0; 2 * frame < sent.size(); ++frame) {
        for (const std::size_t channel : {0, 1}) {
            if (frame < delays[channel])
                continue;
            const double repeat = filters[channel].lowPass(sent[2 * (frame - delays[channel]) + 1 - channel]);
            mixed[2 * frame + channel] += repeat;
            sent[2 * frame + channel] += feedback * repeat;
        }
    }
}

Samples mixNotes(const std::vector<Note>& notes)
{
    constexpr double echoLength = 5;
    const bool echoes = std::ranges::any_of(notes, [](const Note& note) { return note.voice->echo > 0; });
    std::size_t frameCount = 0;
    for (const Note& note : notes)
        frameCount = std::max(frameCount, frames(note.start) + frames(note.length + note.voice->release));

    Samples mixed(2 * (frameCount + frames(echoes ? echoLength : 0)));
    Samples sent(mixed.size());
    // Music repeats a few dozen notes by the hundred.
    std::map<std::tuple<const Voice*, int, double>, Samples> played;
    for (const Note& note : notes) {
        Samples& samples = played[{note.voice, note.key, note.length}];
        if (samples.empty())
            samples = playNote(note);
        const std::size_t offset = 2 * frames(note.start);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            mixed[offset + index] += samples[index];
            sent[offset + index] += note.voice->echo * samples[index];
        }
    }
    if (echoes)
        addEcho(mixed, std::move(sent));
    return mixed;
}

AudioBuffer master(Samples samples, float drive)
{
    // Leaves room for the encoder's overshoot.
    constexpr float ceiling = 0.85f;
    float peak = 1e-6f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    const float makeUp = ceiling / std::tanh(drive);
    for (float& sample : samples)
        sample = makeUp * std::tanh(drive * sample / peak);
    return {synthesisedFormat, std::move(samples)};
}

}  // namespace

AudioBuffer synthesiseOnce(const Piece& piece)
{
    return master(mixNotes(piece.notes), piece.drive);
}

AudioBuffer synthesiseLoop(const Piece& piece, double length)
{
    const Samples mixed = mixNotes(piece.notes);
    Samples loop(2 * frames(length));
    for (std::size_t index = 0; index < mixed.size(); ++index)
        loop[index % loop.size()] += mixed[index];
    return master(std::move(loop), piece.drive);
}

}  // namespace vxm::starter
