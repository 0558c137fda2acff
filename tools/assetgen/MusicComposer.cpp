/*
 * Renders a piece of music from its look into a buffer of samples. Time is cut into equal steps:
 * render works out their length and number and sizes the buffer, then voices and drums add their
 * sound to it one after another. Only the finished mix is scaled to a fixed peak, so the volumes
 * count relative to one another. Bad input throws anywhere below render, which catches it and
 * returns the message.
 */
#include "tools/assetgen/MusicComposer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/Look.h"
#include "tools/assetgen/NoiseSource.h"
#include "tools/assetgen/SoundSynth.h"
#include "tools/assetgen/Waveform.h"

namespace assetgen {

namespace {

constexpr double kRate = SoundSynth::kSampleRate;
constexpr double kTailSeconds = 1.2;
constexpr float kPeak = 0.85f;

std::size_t at(double seconds) { return std::size_t(std::lround(seconds * kRate)); }

// Octaves start at C, so A and B, though first in the alphabet, lie 9 and 11 semitones above it.
int semitoneOfLetter(char letter) {
    static const int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (letter < 'A' || letter > 'G') throw std::invalid_argument(std::string("bad note letter ") + letter);
    return offsets[letter - 'A'];
}

// Reads a token such as "C#4*2": letter, optional # or b, octave digit, and an optional length in
// steps.
Note parseToken(const std::string& token) {
    Note note;
    std::string pitch = token;
    const std::size_t star = token.find('*');
    if (star != std::string::npos) {
        pitch = token.substr(0, star);
        note.steps = std::stoi(token.substr(star + 1));
        // At least one step is needed, or the loop in voice would never move forward.
        if (note.steps < 1 || note.steps > 64) throw std::invalid_argument("bad length in \"" + token + "\"");
    }
    // A rest returns with no frequency set; voice lets its steps pass in silence.
    if (pitch == "r") return note;
    if (pitch.size() < 2) throw std::invalid_argument("bad note \"" + token + "\"");
    int semitone = semitoneOfLetter(pitch[0]);
    std::size_t digits = 1;
    if (pitch[1] == '#') {
        ++semitone;
        digits = 2;
    } else if (pitch[1] == 'b') {
        --semitone;
        digits = 2;
    }
    if (digits >= pitch.size() || !std::isdigit(static_cast<unsigned char>(pitch[digits]))) {
        throw std::invalid_argument("bad note \"" + token + "\"");
    }
    const int octave = pitch[digits] - '0';
    // Semitones from A4, which is 9 above C4: A4 gives 0 and 440 Hz, C4 gives 0 + 0 - 9 = -9 and
    // about 261.6 Hz.
    const int fromA4 = semitone + (octave - 4) * 12 - 9;
    note.frequency = 440.0 * std::pow(2.0, fromA4 / 12.0);
    return note;
}

float tone(const std::string& kind, double phase, double duty) {
    if (kind == "pulse") return Waveform::square(phase, duty);
    if (kind == "triangle") return Waveform::triangle(phase);
    if (kind == "saw") return Waveform::saw(phase) * 0.7f;
    throw std::invalid_argument("no voice called \"" + kind + "\"");
}

}  // namespace

std::vector<Note> MusicComposer::parseNotes(const std::string& text) {
    std::vector<Note> notes;
    std::istringstream tokens(text);
    std::string token;
    while (tokens >> token) {
        if (token == "|") continue;
        notes.push_back(parseToken(token));
    }
    // An empty list would make voice divide by zero when it wraps its note index.
    if (notes.empty()) throw std::invalid_argument("a voice has no notes");
    return notes;
}

bool MusicComposer::render(const nlohmann::json& look, std::vector<float>& samples, std::string& error) {
    try {
        const double tempo = Look::number(look, "tempo", 120.0);
        const int stepsPerBeat = int(Look::number(look, "stepsPerBeat", 2));
        const int bars = int(Look::number(look, "bars", 8));
        if (tempo < 30.0 || tempo > 300.0 || stepsPerBeat < 1 || bars < 1 || bars > 64) {
            throw std::invalid_argument("tempo, stepsPerBeat or bars out of range");
        }
        // With the defaults, 60 / 120 / 2 is 0.25 seconds a step, and 8 bars of 4 beats make 64
        // steps or 16 seconds.
        const double stepSeconds = 60.0 / tempo / stepsPerBeat;
        const std::size_t totalSteps = std::size_t(bars) * 4 * stepsPerBeat;
        const bool loops = Look::flag(look, "loop");
        // A looping piece gets no tail, so it ends right on its last step and can start again in
        // time.
        samples.assign(at(totalSteps * stepSeconds + (loops ? 0.0 : kTailSeconds)), 0.0f);
        for (const nlohmann::json& track : look.value("voices", nlohmann::json::array())) {
            voice(track, stepSeconds, totalSteps, samples);
        }
        if (look.contains("drums")) drums(look["drums"], stepSeconds, totalSteps, samples);
        float loudest = 0.0f;
        for (float sample : samples) loudest = std::max(loudest, std::fabs(sample));
        // Also keeps the scaling below from dividing by zero.
        if (loudest <= 0.0f) throw std::invalid_argument("the piece is silent");
        for (float& sample : samples) sample *= kPeak / loudest;
        return true;
    } catch (const std::exception& problem) {
        error = problem.what();
        return false;
    }
}

// A voice's notes repeat until the piece is full. Each note has a quick
// attack, settles to a sustain and is released before the next begins.
void MusicComposer::voice(const nlohmann::json& track, double stepSeconds, std::size_t totalSteps,
                          std::vector<float>& mix) {
    const std::vector<Note> notes = parseNotes(Look::text(track, "notes", ""));
    const std::string kind = Look::text(track, "voice", "pulse");
    const double duty = Look::number(track, "duty", 0.5);
    const double volume = Look::number(track, "volume", 0.3);
    const double sustain = Look::number(track, "sustain", 0.6);
    const bool once = Look::flag(track, "once");
    std::size_t step = 0;
    for (std::size_t n = 0; step < totalSteps; n = (n + 1) % notes.size()) {
        // Back at the first note with time already spent means the notes have been played through
        // once.
        if (once && n == 0 && step > 0) break;
        const Note& note = notes[n];
        const double start = step * stepSeconds;
        const double length = note.steps * stepSeconds;
        // Moved on before the rest check, so rests take up time, and the ring below can tell
        // whether this note reaches the end.
        step += std::size_t(note.steps);
        if (note.frequency <= 0.0) continue;
        const double release = std::min(0.04, length * 0.3);
        // The last note of a "once" voice sounds 0.96 seconds into the tail, if its notes fill the
        // piece.
        const double ring = once && step >= totalSteps ? kTailSeconds * 0.8 : 0.0;
        const std::size_t first = at(start);
        // The inner min keeps the unsigned subtraction from wrapping when a note starts past the
        // end; the count is then 0.
        const std::size_t count = std::min(at(length + ring), mix.size() - std::min(mix.size(), first));
        for (std::size_t i = 0; i < count; ++i) {
            const double t = i / kRate;
            double envelope = std::min(1.0, t / 0.006);
            // Falls from full level towards the sustain level; the line above adds a rise over the
            // first 6 milliseconds against clicks.
            envelope *= sustain + (1.0 - sustain) * std::exp(-t * 12.0);
            const double end = length + ring;
            // Fades to zero over 0.04 seconds or 30% of the note, whichever is shorter: a 0.1
            // second note gets 0.03.
            if (t > end - release) envelope *= std::max(0.0, (end - t) / release);
            if (ring > 0.0) envelope *= std::exp(-t * 2.5);
            mix[first + i] += float(volume * envelope * tone(kind, note.frequency * t, duty));
        }
    }
}

void MusicComposer::drums(const nlohmann::json& track, double stepSeconds, std::size_t totalSteps,
                          std::vector<float>& mix) {
    std::string pattern;
    // Bars and spaces are only for reading; each remaining character is one step, and the pattern
    // repeats to the end.
    for (char c : Look::text(track, "pattern", "")) {
        if (c != '|' && c != ' ') pattern += c;
    }
    if (pattern.empty()) throw std::invalid_argument("the drums have no pattern");
    const double volume = Look::number(track, "volume", 0.5);
    for (std::size_t step = 0; step < totalSteps; ++step) {
        const char kind = pattern[step % pattern.size()];
        if (kind == '.') continue;
        // The seed depends on the step alone, so hits differ from one another but not from run to
        // run.
        hit(kind, at(step * stepSeconds), volume, mix, std::uint32_t(step * 31 + 1));
    }
}

void MusicComposer::hit(char kind, std::size_t start, double volume, std::vector<float>& mix, std::uint32_t seed) {
    NoiseSource noise(seed);
    // The length for 's'; the other kinds replace it below.
    double length = 0.12;
    if (kind == 'k') length = 0.16;
    if (kind == 'h') length = 0.035;
    if (kind == 'c') length = 0.45;
    if (kind != 'k' && kind != 's' && kind != 'h' && kind != 'c') {
        throw std::invalid_argument(std::string("no drum called '") + kind + "'");
    }
    const std::size_t count = std::min(at(length), mix.size() - std::min(mix.size(), start));
    double phase = 0.0;
    double previous = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = i / kRate;
        // A straight fade to nothing, so the cut at the end of the hit does not click.
        const double fade = 1.0 - double(i) / count;
        double sample = 0.0;
        if (kind == 'k') {
            // The pitch drops from 160 Hz towards 50, so the phase is summed sample by sample;
            // frequency times t would be wrong for a changing pitch.
            phase += (50.0 + 110.0 * std::exp(-t * 35.0)) / kRate;
            sample = Waveform::sine(phase) * std::exp(-t * 18.0);
        } else if (kind == 's') {
            sample = (0.7 * noise.next() + 0.4 * Waveform::triangle(185.0 * t)) * std::exp(-t * 25.0);
        } else {
            const double white = noise.next();
            // Taking the difference of neighbouring noise values removes the low part and leaves a
            // hiss, which dies away much faster for 'h' than for 'c'.
            sample = (white - previous) * 0.6 * std::exp(-t * (kind == 'h' ? 90.0 : 7.0));
            previous = white;
        }
        mix[start + i] += float(volume * sample * fade);
    }
}

}  // namespace assetgen
