#pragma once

#include <cstdint>

namespace engine {

// The standard generator of the desktop's C library, reproduced: the
// additive feedback generator of 34 words seeded through the 16807
// multiplier, its first 310 outputs dropped, each result the sum's top 31
// bits. The browser's C library draws other numbers from the same seed, and
// a level's random tiles and its enemies' choices come from rand(): with this
// one a seed builds and plays the same level in the browser as on desktop.
class GnuRandom {
public:
    GnuRandom() { seed(1); }

    // A seed of 0 counts as 1, as the desktop's does.
    void seed(std::uint32_t value);
    // 0 to 2^31 - 1.
    int next();

private:
    static constexpr int kWords = 34;
    static constexpr int kDropped = 310;

    std::uint32_t step();

    std::uint32_t words_[kWords] = {};
    int position_ = 0;
};

}  // namespace engine
