#pragma once

#include <functional>

#include "engine/scene/Node.h"

// How the panels of popups and notices come and go: they pop in from a tenth
// of their size with an elastic overshoot and shrink back to it on the way out.
class PanelAnimation {
public:
    // Shrinks the panel to a tenth, grows it back over 0.5 s, waits `wait`
    // seconds, then calls `shown`.
    static void popIn(engine::Node* panel, float wait, std::function<void()> shown);
    // Shrinks the panel to a tenth over 0.2 s, then calls `gone`.
    static void popOut(engine::Node* panel, std::function<void()> gone);
};
