/*
 * Writes the script commands that bring the game from the direction held so far to the one the
 * intent asks for, with button presses added after them.
 */
#include "tools/blastmaze-bot/BotControls.h"

#include <string>

namespace {

// The pad's angle of each way, inside the range that maps to it.
constexpr const char* kAngles[4] = {"0", "90", "180", "-90"};

}  // namespace

void BotControls::send(const BotIntent& intent, bool playerRunning, int frame, std::vector<ScriptCommand>& commands) {
    // A way is sent again in each frame the player isn't running; a stop is sent once.
    if (intent.dir != held_ || (intent.dir != BotIntent::kStand && !playerRunning)) {
        if (intent.dir == BotIntent::kStand) {
            commands.push_back({frame, "stop", {}, 0});
        } else {
            commands.push_back({frame, "dir", {kAngles[intent.dir], "force"}, 0});
        }
        held_ = intent.dir;
    }
    if (intent.bomb) commands.push_back({frame, "bomb", {}, 0});
    if (intent.detonate) commands.push_back({frame, "detonate", {}, 0});
}
