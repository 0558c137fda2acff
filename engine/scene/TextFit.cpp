#include "engine/scene/TextFit.h"

#include <algorithm>

#include "engine/scene/TextMeasurer.h"

namespace engine {

namespace {

// Shrinking goes down in whole design units, never below this share of the
// asked size: a text squeezed further no longer reads, and an overflow shows
// the fault better than an unreadable line hides it.
constexpr float kSmallestShare = 0.4f;
constexpr float kShrinkStep = 1.0f;

}  // namespace

TextFit::Result TextFit::fit(const TextMeasurer& measurer, const std::string& text, const std::string& fontFile,
                             float fontSize, const Size& box) {
    if (box.width <= 0 || text.empty()) return {text, fontSize};
    const float smallest = std::max(1.0f, fontSize * kSmallestShare);
    Result result{text, fontSize};
    for (float size = fontSize; size >= smallest; size -= kShrinkStep) {
        result = {wrapped(measurer, text, fontFile, size, box.width), size};
        if (fits(measurer.measureText(result.text, fontFile, size), box)) return result;
    }
    return result;
}

std::string TextFit::wrapped(const TextMeasurer& measurer, const std::string& text, const std::string& fontFile,
                             float fontSize, float width) {
    std::string out;
    std::size_t paragraphStart = 0;
    while (true) {
        const std::size_t paragraphEnd = std::min(text.find('\n', paragraphStart), text.size());
        out += wrappedLine(measurer, text.substr(paragraphStart, paragraphEnd - paragraphStart), fontFile, fontSize,
                           width);
        if (paragraphEnd == text.size()) return out;
        out += '\n';
        paragraphStart = paragraphEnd + 1;
    }
}

// Breaks only at single spaces it needs, so a line that fits keeps its own
// spacing (a list aligned with double spaces stays aligned).
std::string TextFit::wrappedLine(const TextMeasurer& measurer, const std::string& line, const std::string& fontFile,
                                 float fontSize, float width) {
    std::string out;
    std::size_t start = 0;
    std::size_t lastSpace = std::string::npos;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ' ') continue;
        const bool tooWide = measurer.measureText(line.substr(start, i - start), fontFile, fontSize).width > width;
        if (tooWide && lastSpace != std::string::npos && lastSpace > start) {
            out += line.substr(start, lastSpace - start) + '\n';
            start = lastSpace + 1;
        }
        lastSpace = i;
    }
    return out + line.substr(start);
}

bool TextFit::fits(const Size& measured, const Size& box) {
    return measured.width <= box.width && (box.height <= 0 || measured.height <= box.height);
}

}  // namespace engine
