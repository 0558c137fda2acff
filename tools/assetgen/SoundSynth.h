#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace assetgen {

// The sound effects, each a short recipe named by the look's "synth":
// "drop" (a bomb set down), "explosion", "chime" (an item picked up),
// "steps" (footsteps that loop) and "click" (a button).
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;

    static bool render(const nlohmann::json& look, std::vector<float>& samples, std::string& error);

private:
    static void drop(std::vector<float>& out);
    static void explosion(std::vector<float>& out, double seconds);
    static void chime(std::vector<float>& out, const nlohmann::json& look);
    static void steps(std::vector<float>& out, double seconds, int count);
    static void click(std::vector<float>& out);
    static void normalise(std::vector<float>& out, float peak);
};

}  // namespace assetgen
