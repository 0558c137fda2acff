#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/FrameStatistics.h"

namespace engine {

// What the F3 overlay says: frames per second, the work of a frame and the
// draw calls made of the commands built. Figures are averaged over half a
// second and the text changes only then, so it can be read while it runs.
class SdlStatisticsOverlay {
public:
    void toggle();
    bool isShown() const { return shown_; }
    void setFont(const std::string& font) { font_ = font; }
    const std::string& getFont() const { return font_; }

    // Once a turn of the main loop, with the wall clock and the last frame.
    void noteTurn(double wallSeconds, const FrameStatistics& frame);
    // Empty while hidden or before the first half second.
    const std::string& getText() const { return shown_ ? text_ : kNothing; }

private:
    static const std::string kNothing;

    void startWindow(double wallSeconds);

    bool shown_ = false;
    std::string font_;
    std::string text_;
    unsigned long long lastFrame_ = 0;
    double windowStart_ = 0;
    std::size_t framesDrawn_ = 0;
    double logicSeconds_ = 0;
    double drawSeconds_ = 0;
};

}  // namespace engine
