/*
 * Holds the browser's font reader against the desktop's on the same font files, then checks its
 * UTF-8 decoding and its refusal of bad data on their own. The comparison takes the desktop's
 * measured size of a whole text as the truth and rebuilds it from StbFont's single-line widths and
 * line height.
 */
#include "engine/backends/web/StbFont.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/FileUtils.h"
#include "engine/backends/sdl/SdlFontCache.h"
#include "engine/backends/sdl/SdlTextMeasurer.h"

namespace engine {
namespace {

// Returns null both when the file cannot be read and when its bytes are refused, so callers must
// test the result before using it.
std::unique_ptr<StbFont> openFont(const std::string& file) {
    std::string contents;
    std::string error;
    if (!FileUtils::readFile(std::string(BLASTMAZE_CONTENT_DIR) + "/" + file, contents, error)) return nullptr;
    return StbFont::fromBytes(std::vector<unsigned char>(contents.begin(), contents.end()), error);
}

struct Sample {
    const char* font;
    const char* text;
    float size;
};

// Labels are laid out by their measured size, so the browser's measure of
// the game's texts must land where the desktop's does: the same line
// height, and widths within a pixel (HoboStd, every text but one) or two
// (the exit question's font, which the desktop kerns a little).
TEST(StbFontTest, MeasuresTheGamesTextsAsTheDesktopDoes) {
    // The desktop side is given names relative to the content root, while openFont builds the full
    // path itself; both must lead to the same folder.
    FileUtils::getInstance().setContentRoot(BLASTMAZE_CONTENT_DIR);
    SdlFontCache sdlFonts;
    const SdlTextMeasurer desktop(sdlFonts);
    const Sample samples[] = {
        {"fonts/HoboStd.ttf", "Level 1", 24},          {"fonts/HoboStd.ttf", "00500", 30},
        {"fonts/HoboStd.ttf", "Increase number\nof bomb,\nmax is 5 bombs", 26},
        {"fonts/HoboStd.ttf", "3:58", 18},             {"fonts/HoboStd.ttf", "AREA 1 - MEADOW", 20},
        {"fonts/BradBunR.ttf", "Do you really want to exit ?", 30},
    };
    for (const Sample& sample : samples) {
        const std::unique_ptr<StbFont> font = openFont(sample.font);
        ASSERT_TRUE(font) << sample.font;
        const Size wanted = desktop.measureText(sample.text, sample.font, sample.size);
        int widest = 0;
        int lines = 1;
        std::string line;
        // StbFont measures one line at a time, so the text is cut here. The terminating zero ends
        // a line just as a newline does, otherwise the last line would go unmeasured: the bomb
        // text gives three lines, and the widest one counts.
        for (const char* c = sample.text;; ++c) {
            if (*c == '\n' || *c == '\0') {
                widest = std::max(widest, font->lineWidth(line, static_cast<int>(sample.size)));
                if (*c == '\0') break;
                ++lines;
                line.clear();
                continue;
            }
            line.push_back(*c);
        }
        const int slack = std::string(sample.font) == "fonts/HoboStd.ttf" ? 1 : 2;
        EXPECT_NEAR(widest, wanted.width, slack) << sample.text;
        // Heights get no slack: a difference of one pixel per line would add up over a label of
        // several lines.
        EXPECT_EQ(font->lineHeight(static_cast<int>(sample.size)) * lines, wanted.height) << sample.text;
    }
}

TEST(StbFontTest, BrokenUtf8BecomesReplacementCharacters) {
    // A bad byte costs only itself. In E2 28 A1 the first byte announces three, but 28 cannot
    // continue it, so E2 is replaced, 28 is read afresh as '(' and the stray A1 is replaced too.
    // The literal "\xFF" "a" is split because the escape would otherwise take the 'a' as another
    // hex digit.
    const struct {
        std::string text;
        std::vector<int> codepoints;
    } cases[] = {
        {"Ab", {'A', 'b'}},
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC!", {0x20AC, '!'}},
        {"\xC3", {0xFFFD}},            // cut short at the end
        {"\xE2\x28\xA1", {0xFFFD, '(', 0xFFFD}},
        {"\xFF" "a", {0xFFFD, 'a'}},
    };
    for (const auto& c : cases) EXPECT_EQ(StbFont::codepoints(c.text), c.codepoints) << c.text;
}

TEST(StbFontTest, BytesThatAreNoFontAreRefused) {
    std::string error;
    EXPECT_FALSE(StbFont::fromBytes({}, error));
    EXPECT_FALSE(StbFont::fromBytes(std::vector<unsigned char>(64, 0x41), error));
    // Looked at after both attempts, so it shows that a refusal leaves a message, not which of the
    // two did.
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
