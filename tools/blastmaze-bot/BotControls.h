#pragma once

#include <vector>

#include "tools/blastmaze-bot/BotIntent.h"
#include "tools/blastmaze-sim/SimScript.h"

// The one place that works the controls: it turns the bot's intent into the
// commands the pad and the buttons send (a direction with a new touch, the
// touch ended, the bomb and explode buttons), as sim script lines of the
// frame, and sends a direction only when it changes or the player stopped.
class BotControls {
public:
    void send(const BotIntent& intent, bool playerRunning, int frame, std::vector<ScriptCommand>& commands);

private:
    int held_ = BotIntent::kStand;
};
