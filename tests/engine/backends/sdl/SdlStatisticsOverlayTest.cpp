/*
 * Feeds an overlay made-up frame figures with hand-written clock times, so the expected text
 * follows from the numbers alone, without a window or a real clock.
 */
#include <gtest/gtest.h>

#include "engine/backends/sdl/SdlStatisticsOverlay.h"

namespace engine {
namespace {

FrameStatistics drawnFrame(unsigned long long number) {
    FrameStatistics frame;
    frame.frame = number;
    frame.drawn = true;
    frame.logicSeconds = 0.0002;
    frame.drawSeconds = 0.0018;
    frame.commandsBuilt = 1187;
    frame.commandsDrawn = 428;
    return frame;
}

TEST(SdlStatisticsOverlay, SaysTheFiguresOfHalfASecondWhileShown) {
    SdlStatisticsOverlay overlay;
    // This turn falls while hidden and must not open the measuring period, or the turn at 2.0
    // would already be a second late.
    overlay.noteTurn(1.0, drawnFrame(1));
    EXPECT_EQ(overlay.getText(), "") << "hidden";
    overlay.toggle();
    // Thirty frames drawn over half a second, and turns that ran no frame.
    for (int i = 0; i <= 30; ++i) {
        overlay.noteTurn(2.0 + i / 60.0, drawnFrame(static_cast<unsigned long long>(10 + i)));
        if (i < 30) {
            EXPECT_EQ(overlay.getText(), "") << "not half a second yet";
            // Repeats the frame number just noted, so it must not count as another frame.
            overlay.noteTurn(2.0 + i / 60.0 + 0.001, drawnFrame(static_cast<unsigned long long>(10 + i)));
        }
    }
    // 31 distinct frames in 0.5 s make 62; logic 0.20 ms and draw 1.80 ms add up to 2.00.
    EXPECT_EQ(overlay.getText(), "62 fps   frame 2.00 ms (logic 0.20, draw 1.80)   draw calls 428 of 1187");
    overlay.toggle();
    EXPECT_EQ(overlay.getText(), "");
}

}  // namespace
}  // namespace engine
