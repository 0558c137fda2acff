#pragma once

#include <vector>

#include "tools/blastmaze-bot/BoardPicture.h"
#include "tools/blastmaze-bot/Bot.h"
#include "tools/blastmaze-bot/BotControls.h"
#include "tools/blastmaze-bot/RunResult.h"
#include "tools/blastmaze-sim/FrameDriver.h"

// Plays a sim run with the bot: before every frame it looks at the level,
// lets the bot choose, and sends the controls' commands; it keeps the
// score, notes each life lost and what took it, and ends the run when the
// level is completed or lost.
class BotDriver : public FrameDriver {
public:
    explicit BotDriver(RunResult& result) : result_(result) {}

    bool commandsFor(int frame, const LevelSession& session, std::vector<ScriptCommand>& commands) override;

private:
    void keepScore(int frame);

    RunResult& result_;
    BoardPicture picture_;
    Bot bot_;
    BotControls controls_;
    const char* plan_ = "wait";  // the plan of the frame before
    std::vector<int> bombsSeen_;
    int enemiesAtStart_ = -1;
    int lives_ = -1;
};
