/*
 * Writes a complete WAV file front to back. The sizes in the header follow from the sample count,
 * so nothing has to be patched afterwards.
 */
#include "tools/assetgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace assetgen {

namespace {

// Low byte first, as WAV requires, whatever the machine's own byte order.
void put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[2] = {char(value & 0xff), char(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
    put16(out, std::uint16_t(value & 0xffff));
    put16(out, std::uint16_t(value >> 16));
}

}  // namespace

bool WavWriter::write(const std::string& path, const std::vector<float>& samples, int sampleRate,
                      std::string& error) {
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kChannels = 1;
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * sizeof(std::int16_t));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of form name, 24 of format chunk, 8 of data header,
    // then the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, kChannels);
    put32(out, std::uint32_t(sampleRate));
    put32(out, std::uint32_t(sampleRate) * kChannels * kBits / 8);
    put16(out, kChannels * kBits / 8);
    put16(out, kBits);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float sample : samples) {
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range: -1 becomes -32767.
        put16(out, std::uint16_t(std::int16_t(std::lround(clipped * 32767.0f))));
    }
    // Stream errors stick, so this one test also catches a failed open or an earlier failed write.
    if (out.flush()) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace assetgen
