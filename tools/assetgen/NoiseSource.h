#pragma once

#include <cstdint>

namespace assetgen {

// White noise from a fixed seed, so every run makes the same sound.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed) {}
    float next();

private:
    std::uint32_t state_;
};

}  // namespace assetgen
