/*
 * Builds short mono sounds as float samples from sums of oscillators and noise shaped by decaying
 * envelopes. render empties the caller's buffer, lets one recipe size and fill it, then evens out
 * the edges and the loudness. Recipes may therefore overshoot 1 while mixing, since the last step
 * scales the result to a fixed peak. Anything thrown on the way ends up as false and an error
 * text.
 */
#include "tools/assetgen/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/assetgen/Look.h"
#include "tools/assetgen/NoiseSource.h"
#include "tools/assetgen/Waveform.h"

namespace assetgen {

namespace {

constexpr double kRate = SoundSynth::kSampleRate;
constexpr float kPeak = 0.89f;

// Rounds to the nearest sample: 0.01 s is 441 samples, 0.004 s is 176.
std::size_t samplesFor(double seconds) { return std::size_t(std::lround(seconds * kRate)); }

// Short fades at both ends: a sound that starts or stops away from zero
// clicks.
void fadeEdges(std::vector<float>& out) {
    // At most half the buffer, so the two fades never overlap; an empty buffer gives zero and
    // skips the loop.
    const std::size_t fade = std::min(out.size() / 2, samplesFor(0.004));
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = float(i) / float(fade);
        out[i] *= gain;
        out[out.size() - 1 - i] *= gain;
    }
}

// Twelve semitones double the frequency: 0 gives 440 Hz and 12 gives 880 Hz.
double noteFrequency(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace

bool SoundSynth::render(const nlohmann::json& look, std::vector<float>& samples, std::string& error) {
    try {
        const std::string recipe = Look::text(look, "synth", "");
        samples.clear();
        if (recipe == "drop") {
            drop(samples);
        } else if (recipe == "explosion") {
            explosion(samples, Look::number(look, "seconds", 1.3));
        } else if (recipe == "chime") {
            chime(samples, look);
        } else if (recipe == "steps") {
            steps(samples, Look::number(look, "seconds", 0.5), int(Look::number(look, "count", 2)));
            // Footsteps leave early with a lower peak of about 0.62 and no edge fade, as each
            // footfall carries its own fade in and out.
            normalise(samples, kPeak * 0.7f);
            return true;
        } else if (recipe == "click") {
            click(samples);
        } else {
            throw std::invalid_argument("no sound recipe called \"" + recipe + "\"");
        }
        fadeEdges(samples);
        // Comes after the fade, so the peak is measured on the samples that are really kept.
        normalise(samples, kPeak);
        return true;
    } catch (const std::exception& problem) {
        error = problem.what();
        return false;
    }
}

// A soft thud as the bomb lands, then the fuse catching with a hiss.
void SoundSynth::drop(std::vector<float>& out) {
    out.assign(samplesFor(0.42), 0.0f);
    NoiseSource noise(7);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / kRate;
        const double frequency = 70.0 + 160.0 * std::exp(-t * 30.0);
        // The pitch falls from 230 Hz towards 70 Hz, so the phase is summed sample by sample;
        // frequency times t would give a wrong pitch while it slides.
        phase += frequency / kRate;
        const double thud = Waveform::sine(phase) * std::exp(-t * 14.0);
        // Silent until 0.12 s, then a rise over 0.05 s against a steady decay: at 0.17 s the rise
        // is complete and the decay stands at about 0.74.
        const double hissEnvelope = t < 0.12 ? 0.0 : std::min(1.0, (t - 0.12) * 20.0) * std::exp(-(t - 0.12) * 6.0);
        out[i] = float(0.9 * thud + 0.18 * noise.next() * hissEnvelope);
    }
}

// Noise through a low-pass filter that closes as the blast dies away, over
// a sinking sub-bass boom and a scatter of crackles.
void SoundSynth::explosion(std::vector<float>& out, double seconds) {
    out.assign(samplesFor(seconds), 0.0f);
    NoiseSource noise(11);
    NoiseSource crackle(23);
    double low = 0.0;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / kRate;
        const double cutoff = 200.0 + 5000.0 * std::exp(-t * 5.0);
        // The one-pole filter's share of new input. At the start the cutoff is 5200 Hz and alpha
        // about 0.52; as the cutoff nears 200 Hz it sinks to about 0.03, leaving a dull rumble.
        const double alpha = 1.0 - std::exp(-2.0 * M_PI * cutoff / kRate);
        low += alpha * (noise.next() - low);
        const double envelope = std::min(1.0, t / 0.004) * std::exp(-t * 3.2);
        phase += (40.0 + 60.0 * std::exp(-t * 8.0)) / kRate;
        double spark = 0.0;
        // A crackle lasts one sample and is added outside the blast's envelope, with a slower
        // decay, so it can still be heard in the tail.
        if (crackle.next() > 0.9985f) spark = 0.6 * std::exp(-t * 2.0);
        out[i] = float(envelope * (1.1 * low + 0.7 * Waveform::sine(phase)) + spark);
    }
}

// A quick rising arpeggio in a bright pulse voice.
void SoundSynth::chime(std::vector<float>& out, const nlohmann::json& look) {
    const std::vector<int> notes = look.value("notes", std::vector<int>{3, 7, 10, 15});
    const double step = Look::number(look, "step", 0.06);
    // Room for every note's start plus 0.25 s of ringing: the four default notes at 0.06 s make
    // 0.49 s.
    out.assign(samplesFor(step * notes.size() + 0.25), 0.0f);
    for (std::size_t n = 0; n < notes.size(); ++n) {
        // Notes count semitones from A4 and are raised an octave here, so 3 sounds at about 1047
        // Hz.
        const double frequency = noteFrequency(notes[n] + 12);
        const std::size_t start = samplesFor(step * n);
        for (std::size_t i = start; i < out.size(); ++i) {
            const double t = (i - start) / kRate;
            const double envelope = std::min(1.0, t / 0.003) * std::exp(-t * 11.0);
            const double p = frequency * t;
            // Adds rather than assigns, because each note rings on to the end under the later
            // ones.
            out[i] += float(envelope * (0.45 * Waveform::square(p, 0.25) + 0.55 * Waveform::triangle(p)) * 0.5);
        }
    }
}

// Evenly spaced footfalls, each over before the loop wraps, so the start
// and the end of the file are both silent and the loop has no seam.
void SoundSynth::steps(std::vector<float>& out, double seconds, int count) {
    out.assign(samplesFor(seconds), 0.0f);
    NoiseSource noise(5);
    // A count of zero or less would divide by zero or wrap around; with the floor of 1 the loop
    // below simply leaves silence.
    const std::size_t spacing = out.size() / std::size_t(std::max(count, 1));
    const std::size_t length = std::min(spacing - samplesFor(0.02), samplesFor(0.09));
    for (int s = 0; s < count; ++s) {
        const std::size_t start = spacing * std::size_t(s) + samplesFor(0.01);
        double low = 0.0;
        for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
            const double t = i / kRate;
            // The last factor falls to zero over the footfall; the exponential alone would still
            // be at about 0.007 after 0.09 s and stop with a small jump.
            const double envelope = std::min(1.0, t / 0.002) * std::exp(-t * 55.0) * (1.0 - double(i) / length);
            low += 0.25 * (noise.next() - low);
            const double pitch = s % 2 == 0 ? 110.0 : 95.0;
            out[start + i] = float(envelope * (0.8 * low + 0.6 * Waveform::sine(pitch * t)));
        }
    }
}

void SoundSynth::click(std::vector<float>& out) {
    out.assign(samplesFor(0.045), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / kRate;
        // The pitch is constant, so frequency times t serves as phase; the sine sits an octave
        // below the square.
        out[i] = float(std::exp(-t * 120.0) * (0.6 * Waveform::square(1400.0 * t, 0.5) + 0.4 * Waveform::sine(700.0 * t)));
    }
}

void SoundSynth::normalise(std::vector<float>& out, float peak) {
    float loudest = 0.0f;
    for (float sample : out) loudest = std::max(loudest, std::fabs(sample));
    // Silence or an empty buffer has no peak to scale by, and dividing by it would fill the
    // samples with NaN.
    if (loudest <= 0.0f) return;
    for (float& sample : out) sample *= peak / loudest;
}

}  // namespace assetgen
