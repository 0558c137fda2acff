/*
 * Turns hex strings into straight colours with channels from 0 to 1, and derives blended and
 * greyed ones from them.
 */
#include "tools/assetgen/Color.h"

#include <cctype>
#include <stdexcept>

namespace assetgen {

namespace {

double channel(const std::string& hex, std::size_t at) {
    const int value = std::stoi(hex.substr(at, 2), nullptr, 16);
    return value / 255.0;
}

}  // namespace

Color Color::parse(const std::string& hex) {
    const bool shaped = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#';
    // Every digit is checked before channel() runs, since std::stoi alone would accept "+f" or
    // stop quietly at the g in "1g".
    bool digits = shaped;
    for (std::size_t i = 1; digits && i < hex.size(); ++i) {
        digits = std::isxdigit(static_cast<unsigned char>(hex[i])) != 0;
    }
    if (!digits) throw std::invalid_argument("\"" + hex + "\" is not a colour like #rrggbb");
    Color color{channel(hex, 1), channel(hex, 3), channel(hex, 5), 1.0};
    if (hex.size() == 9) color.a = channel(hex, 7);
    return color;
}

Color Color::mix(const Color& other, double t) const {
    return Color{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}

// Luminance-weighted grey, slightly lifted so greyed-out icons stay legible.
Color Color::grey() const {
    // The weights add up to 1, so black ends at 0.25 and white at 0.85.
    const double y = 0.30 * r + 0.59 * g + 0.11 * b;
    const double lifted = 0.25 + 0.6 * y;
    return Color{lifted, lifted, lifted, a};
}

}  // namespace assetgen
