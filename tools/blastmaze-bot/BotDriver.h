#pragma once

#include <array>
#include <ostream>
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
    // watch: where to write what the bot saw and chose, or null.
    explicit BotDriver(RunResult& result, std::ostream* watch = nullptr) : result_(result), watch_(watch) {}

    bool commandsFor(int frame, const LevelSession& session, std::vector<ScriptCommand>& commands) override;

private:
    void keepScore(int frame);
    void watch(int frame, const BotIntent& intent);

    RunResult& result_;
    std::ostream* watch_;
    std::array<BoardPicture::Cell, BoardPicture::kColumns * BoardPicture::kRows> watchedCells_{};
    bool boardWatched_ = false;
    BoardPicture picture_;
    Bot bot_;
    BotControls controls_;
    const char* plan_ = "wait";  // the plan of the frame before
    std::vector<int> bombsSeen_;
    int enemiesAtStart_ = -1;
    int lives_ = -1;
};
