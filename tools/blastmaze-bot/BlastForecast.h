#pragma once

#include <vector>

#include "tools/blastmaze-bot/BoardPicture.h"

// When the blasts of the bombs on the board will cover each cell: every
// bomb's own fuse, shortened by the chains its neighbours set off, and the
// blasts already on screen. Times are frames from now.
class BlastForecast {
public:
    static constexpr int kFuseFrames = 192;   // 3.2 s
    static constexpr int kBlastFrames = 24;   // 0.4 s on screen
    static constexpr int kMarginFrames = 4;   // what a frame's rounding may cost

    struct Pending {
        int col = 0;
        int row = 0;
        int fuseLeft = 0;    // frames until the blast starts: 0 on screen; for a shot, when its bullet comes
        int blastLeft = 0;   // exploding only: frames it shows from its start
        bool exploding = false;
        bool breaks = true;  // a boss's shot breaks no crate and sets off no bomb before it gets there
        std::vector<int> arms;  // exploding only: left, right, up, down
    };

    BlastForecast(const BoardPicture& picture, std::vector<Pending> bombs);

    // The forecast again with one more bomb laid at (col, row).
    BlastForecast withBomb(int col, int row, int fuseLeft) const;

    // Whether a blast covers the cell at any moment of [from, to].
    bool hitBetween(int cell, int from, int to) const;
    // The last frame at which a blast covers the cell, or -1 for none.
    int lastHit(int cell) const;
    // Every cell some blast will cover.
    bool covered(int cell) const { return !windows_[cell].empty(); }
    // The crates the coming blasts will break.
    const std::vector<int>& doomedCrates() const { return doomedCrates_; }
    bool empty() const { return bombs_.empty(); }

private:
    struct Window {
        int from;
        int to;
    };

    void forecast();
    // The cells a blast from (col, row) covers, the centre first, and the
    // crates it breaks.
    std::vector<int> reach(const Pending& bomb, std::vector<int>* crates) const;

    const BoardPicture& picture_;
    std::vector<Pending> bombs_;
    std::vector<std::vector<Window>> windows_;
    std::vector<int> doomedCrates_;
};
