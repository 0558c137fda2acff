#pragma once

#include <string>

#include "platform/desktop/OverlayPanel.h"

namespace desktop {

// A title, a text and an OK button (also Enter and the back key): the
// thank-you notice and the leaderboard. Given a lifetime, it also closes by
// itself when that has passed.
class MessagePanel : public OverlayPanel {
public:
    // A lifetime of 0 or less keeps it until it is dismissed.
    static MessagePanel* create(const engine::Size& cardSize, const std::string& title, const std::string& text,
                                float lifetime);

protected:
    MessagePanel() = default;

private:
    bool initWithMessage(const engine::Size& cardSize, const std::string& title, const std::string& text,
                         float lifetime);
};

}  // namespace desktop
