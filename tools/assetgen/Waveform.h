#pragma once

namespace assetgen {

// The oscillators of the synthesised sounds; phase is in cycles (0..1 per
// period, any value accepted).
class Waveform {
public:
    static float sine(double phase);
    static float square(double phase, double duty);
    static float triangle(double phase);
    static float saw(double phase);
};

}  // namespace assetgen
