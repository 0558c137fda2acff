/*
 * Steps a wrapping 32-bit linear congruential state and maps its top 24 bits to [-1, 1).
 */
#include "tools/assetgen/NoiseSource.h"

namespace assetgen {

float NoiseSource::next() {
    state_ = state_ * 1664525u + 1013904223u;
    return float((state_ >> 8) & 0xffffff) / float(0x800000) - 1.0f;
}

}  // namespace assetgen
