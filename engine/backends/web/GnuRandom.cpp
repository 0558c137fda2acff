/*
 * Fills a ring of 34 words from a seed, then makes each number by adding two earlier words and
 * writing the sum over the oldest one.
 */
#include "engine/backends/web/GnuRandom.h"

namespace engine {

namespace {

constexpr std::int32_t kModulus = 2147483647;
constexpr std::int32_t kMultiplier = 16807;
// kModulus = kMultiplier * kQuotient + kRemainder: the product is taken in
// parts so that it never overflows 32 bits.
constexpr std::int32_t kQuotient = 127773;
constexpr std::int32_t kRemainder = 2836;
constexpr int kFarTap = 31;
constexpr int kNearTap = 3;

}  // namespace

void GnuRandom::seed(std::uint32_t value) {
    std::int32_t word = static_cast<std::int32_t>(value == 0 ? 1 : value);
    words_[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < kFarTap; ++i) {
        // From a word of 282475249, high is 2210 and low is 96919, so the next word is 1628917633
        // - 6267560 = 1622650073.
        const std::int32_t high = word / kQuotient;
        const std::int32_t low = word % kQuotient;
        word = kMultiplier * low - kRemainder * high;
        if (word < 0) word += kModulus;
        words_[i] = static_cast<std::uint32_t>(word);
    }
    for (int i = kFarTap; i < kWords; ++i) words_[i] = words_[i - kFarTap];
    position_ = 0;
    for (int i = 0; i < kDropped; ++i) step();
}

int GnuRandom::next() { return static_cast<int>(step() >> 1); }

std::uint32_t GnuRandom::step() {
    // kWords is added first so that the index never goes negative: at position 0 the taps are
    // words 3 and 31. The unsigned sum is meant to wrap.
    const std::uint32_t sum = words_[(position_ + kWords - kFarTap) % kWords] +
                              words_[(position_ + kWords - kNearTap) % kWords];
    words_[position_] = sum;
    position_ = (position_ + 1) % kWords;
    return sum;
}

}  // namespace engine
