/*
 * Adds up the logic and draw times of newly drawn frames and, once a window of at least half a
 * second has passed, turns them into one line of averages. noteTurn() does this only while shown;
 * toggle() zeroes windowStart_, which makes the next turn open a fresh window.
 */
#include "engine/backends/sdl/SdlStatisticsOverlay.h"

#include <cstdio>

namespace engine {

namespace {

constexpr double kWindowSeconds = 0.5;
constexpr double kMillisPerSecond = 1000;

}  // namespace

const std::string SdlStatisticsOverlay::kNothing;

void SdlStatisticsOverlay::toggle() {
    shown_ = !shown_;
    text_.clear();
    framesDrawn_ = 0;
    windowStart_ = 0;
}

void SdlStatisticsOverlay::startWindow(double wallSeconds) {
    windowStart_ = wallSeconds;
    framesDrawn_ = 0;
    logicSeconds_ = 0;
    drawSeconds_ = 0;
}

void SdlStatisticsOverlay::noteTurn(double wallSeconds, const FrameStatistics& frame) {
    if (!shown_) return;
    if (windowStart_ == 0) startWindow(wallSeconds);
    // Turns can outnumber frames, so a frame number seen on the previous turn is not counted
    // again.
    if (frame.frame != lastFrame_ && frame.drawn) {
        ++framesDrawn_;
        logicSeconds_ += frame.logicSeconds;
        drawSeconds_ += frame.drawSeconds;
    }
    lastFrame_ = frame.frame;
    const double elapsed = wallSeconds - windowStart_;
    // A window without drawn frames stays open, which also keeps the averages from dividing by
    // zero. 30 frames in 0.5 s read as 60 fps.
    if (elapsed < kWindowSeconds || framesDrawn_ == 0) return;
    const double frames = static_cast<double>(framesDrawn_);
    char text[160];
    std::snprintf(text, sizeof text, "%.0f fps   frame %.2f ms (logic %.2f, draw %.2f)   draw calls %zu of %zu",
                  frames / elapsed, kMillisPerSecond * (logicSeconds_ + drawSeconds_) / frames,
                  kMillisPerSecond * logicSeconds_ / frames, kMillisPerSecond * drawSeconds_ / frames,
                  frame.commandsDrawn, frame.commandsBuilt);
    text_ = text;
    startWindow(wallSeconds);
}

}  // namespace engine
