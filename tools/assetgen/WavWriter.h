#pragma once

#include <string>
#include <vector>

namespace assetgen {

// 16-bit mono PCM WAV files from samples in -1..1 (clipped).
class WavWriter {
public:
    static bool write(const std::string& path, const std::vector<float>& samples, int sampleRate,
                      std::string& error);
};

}  // namespace assetgen
