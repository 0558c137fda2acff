/*
 * Stateless oscillators that turn a phase into a sample between -1 and 1.
 */
#include "tools/assetgen/Waveform.h"

#include <cmath>

namespace assetgen {

namespace {

// Rounding down keeps negative phases in range too: -0.25 becomes 0.75.
double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

float Waveform::sine(double phase) { return float(std::sin(2.0 * M_PI * phase)); }

float Waveform::square(double phase, double duty) { return wrap(phase) < duty ? 1.0f : -1.0f; }

float Waveform::triangle(double phase) {
    const double p = wrap(phase);
    // Rises from -1 at 0 to 1 at 0.5, then falls back.
    return float(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float Waveform::saw(double phase) { return float(2.0 * wrap(phase) - 1.0); }

}  // namespace assetgen
