#pragma once

// What the bot does with the controls in one frame: walk one of the four
// ways (0 right, 1 up, 2 left, 3 down) or stand (4), and whether it presses
// the bomb or the explode button, and the plan it follows.
struct BotIntent {
    static constexpr int kStand = 4;

    int dir = kStand;
    bool bomb = false;
    bool detonate = false;
    // Why: the plan the bot follows this frame, for the diagnostics of a
    // life lost.
    const char* plan = "wait";
};
