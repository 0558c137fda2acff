/*
 * Estimates text size without looking at the font: the longest line's character count and the
 * number of lines, each times a fixed factor and the font size.
 */
#include "engine/scene/FixedAdvanceTextMeasurer.h"

#include <algorithm>

namespace engine {

Size FixedAdvanceTextMeasurer::measureText(const std::string& text, const std::string&, float fontSize) const {
    // Without this, empty text would get the height of one line.
    if (text.empty()) return {};
    std::size_t lines = 1;
    std::size_t lineLength = 0;
    std::size_t longestLine = 0;
    for (const char byte : text) {
        if (byte == '\n') {
            ++lines;
            lineLength = 0;
            continue;
        }
        // Continuation bytes of a UTF-8 sequence add no character.
        if ((static_cast<unsigned char>(byte) & 0xC0) == 0x80) continue;
        // "ab\ncde" gives a longest line of 3 over 2 lines.
        longestLine = std::max(longestLine, ++lineLength);
    }
    return {static_cast<float>(longestLine) * kAdvance * fontSize,
            static_cast<float>(lines) * kLineHeight * fontSize};
}

}  // namespace engine
