#pragma once

#include <string>

namespace assetgen {

// A straight (not premultiplied) RGBA colour, each channel 0..1.
struct Color {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    // "#rrggbb" or "#rrggbbaa"; anything else throws std::invalid_argument,
    // which the painters turn into an error naming the frame.
    static Color parse(const std::string& hex);

    Color mix(const Color& other, double t) const;
    Color lighter(double t) const { return mix(Color{1.0, 1.0, 1.0, a}, t); }
    Color darker(double t) const { return mix(Color{0.0, 0.0, 0.0, a}, t); }
    Color withAlpha(double alpha) const { return Color{r, g, b, alpha}; }
    Color grey() const;
};

}  // namespace assetgen
