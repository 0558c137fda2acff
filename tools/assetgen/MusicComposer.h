#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace assetgen {

struct Note {
    double frequency = 0.0;  // 0 for a rest
    int steps = 1;
};

// Chiptune pieces from the note strings of the manifest: a few voices and
// a drum pattern, each repeated to fill the piece. A looping piece is
// exactly its bars long and every note ends inside it, so the loop has no
// seam; a piece that plays once gets a tail for its last notes to ring out.
class MusicComposer {
public:
    static bool render(const nlohmann::json& look, std::vector<float>& samples, std::string& error);

    // "C5", "F#4*2", "Bb3", "r*4"; bar lines "|" are ignored.
    static std::vector<Note> parseNotes(const std::string& text);

private:
    static void voice(const nlohmann::json& track, double stepSeconds, std::size_t totalSteps,
                      std::vector<float>& mix);
    static void drums(const nlohmann::json& track, double stepSeconds, std::size_t totalSteps,
                      std::vector<float>& mix);
    static void hit(char kind, std::size_t start, double volume, std::vector<float>& mix, std::uint32_t seed);
};

}  // namespace assetgen
