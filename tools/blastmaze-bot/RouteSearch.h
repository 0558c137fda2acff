#pragma once

#include <vector>

#include "tools/blastmaze-bot/BlastForecast.h"

// Where the player can be and when: a search over cells and steps of one
// cell each, which may wait on a cell, and never stands in a cell while a
// forecast blast covers it. Every cell's earliest arrival is kept, with the
// way there.
class RouteSearch {
public:
    static constexpr int kUnreached = -1;

    // blocked: cells the player may not enter (the start is always allowed).
    // closesAt: the frame from which an enemy may be in each cell; the player
    // must be in and out before it.
    // stepFrames: frames the player needs from one cell's centre to the next.
    RouteSearch(const BlastForecast& blasts, const std::vector<bool>& blocked, const std::vector<int>& closesAt,
                int start, int stepFrames);

    // The frame of the earliest arrival at the cell, or kUnreached.
    int arrival(int cell) const { return arrival_[cell]; }
    // The cell of every step from the start to the cell, both included (a
    // wait repeats the cell); empty if unreached.
    std::vector<int> routeTo(int cell) const;

private:
    struct State {
        int cell;
        int step;
    };

    int slot(int cell, int step) const { return cell * (horizon_ + 1) + std::min(step, horizon_); }
    bool canWait(int cell, int step) const;
    bool canMove(int from, int to, int step) const;

    const BlastForecast& blasts_;
    const std::vector<int>& closesAt_;
    int stepFrames_;
    int horizon_;
    std::vector<int> arrival_;
    std::vector<int> parentSlot_;
    std::vector<int> bestSlot_;
};
