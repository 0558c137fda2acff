#include "engine/backends/web/GnuRandom.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

// The browser build draws its random tiles from GnuRandom; the desktop from
// this machine's C library. A level built from a seed is the same in both
// only if every draw agrees, from the first on, whatever the seed.
TEST(GnuRandomTest, DrawsWhatTheDesktopCLibraryDrawsForEverySeed) {
    const unsigned int seeds[] = {0, 1, 7, 12345, 1766620800u, 2147483647u, 2147483648u, 4294967295u};
    for (const unsigned int seed : seeds) {
        GnuRandom random;
        random.seed(seed);
        std::srand(seed);
        for (int draw = 0; draw < 2000; ++draw) {
            ASSERT_EQ(random.next(), std::rand()) << "seed " << seed << ", draw " << draw;
        }
    }
}

TEST(GnuRandomTest, AnUnseededGeneratorDrawsAsSeedOne) {
    GnuRandom fresh;
    std::srand(1);
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(fresh.next(), std::rand());
}

}  // namespace
}  // namespace engine
