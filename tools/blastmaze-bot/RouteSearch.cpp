#include "tools/blastmaze-bot/RouteSearch.h"

#include <algorithm>
#include <deque>

namespace {

constexpr int kCells = BoardPicture::kColumns * BoardPicture::kRows;
// How long, around the moment it passes a cell's centre or its edge, the
// player's small square may still be caught by an arm over that cell.
constexpr int kNearFrames = 3;
// An enemy's small square meets the player's before their centres share a
// cell.
constexpr int kEnemyPadFrames = 8;

}  // namespace

RouteSearch::RouteSearch(const BlastForecast& blasts, const std::vector<bool>& blocked,
                         const std::vector<int>& closesAt, int start, int stepFrames)
    : blasts_(blasts), closesAt_(closesAt), stepFrames_(std::max(1, stepFrames)) {
    // Past the last blast forecast, waiting gains nothing: steps beyond the
    // horizon are all one.
    int last = 0;
    for (int cell = 0; cell < kCells; ++cell) last = std::max(last, blasts.lastHit(cell));
    horizon_ = blasts.empty() ? 0 : last / stepFrames_ + 2;
    const int slots = kCells * (horizon_ + 1);
    std::vector<int> parent(slots, -2);
    arrival_.assign(kCells, kUnreached);
    bestSlot_.assign(kCells, -1);
    std::deque<State> queue;
    parent[slot(start, 0)] = -1;
    queue.push_back({start, 0});
    arrival_[start] = 0;
    bestSlot_[start] = slot(start, 0);
    while (!queue.empty()) {
        const State here = queue.front();
        queue.pop_front();
        const int col = here.cell % BoardPicture::kColumns;
        const int row = here.cell / BoardPicture::kColumns;
        auto visit = [&](int cell, bool allowed) {
            if (!allowed) return;
            const int next = slot(cell, here.step + 1);
            if (parent[next] != -2) return;
            parent[next] = slot(here.cell, here.step);
            queue.push_back({cell, here.step + 1});
            if (arrival_[cell] == kUnreached) {
                arrival_[cell] = (here.step + 1) * stepFrames_;
                bestSlot_[cell] = next;
            }
        };
        for (const auto& step : BoardPicture::kSteps) {
            const int nextCol = col + step[0];
            const int nextRow = row + step[1];
            if (!BoardPicture::inside(nextCol, nextRow)) continue;
            const int cell = nextRow * BoardPicture::kColumns + nextCol;
            visit(cell, !blocked[cell] && canMove(here.cell, cell, here.step));
        }
        if (here.step < horizon_) visit(here.cell, canWait(here.cell, here.step));
    }
    parentSlot_ = std::move(parent);
}

bool RouteSearch::canWait(int cell, int step) const {
    if ((step + 1) * stepFrames_ + kEnemyPadFrames >= closesAt_[cell]) return false;
    return !blasts_.hitBetween(cell, step * stepFrames_ - kNearFrames, (step + 1) * stepFrames_ + kNearFrames);
}

bool RouteSearch::canMove(int from, int to, int step) const {
    const int leave = step * stepFrames_;
    const int half = stepFrames_ / 2;
    if (leave + stepFrames_ + kEnemyPadFrames >= closesAt_[to]) return false;
    // Where the player stands now it is already; what counts is getting out.
    const bool leaving = step == 0 || !blasts_.hitBetween(from, leave - kNearFrames, leave + half + kNearFrames);
    return leaving && !blasts_.hitBetween(to, leave + half - kNearFrames, leave + stepFrames_ + kNearFrames);
}

std::vector<int> RouteSearch::routeTo(int cell) const {
    std::vector<int> route;
    if (bestSlot_[cell] < 0) return route;
    for (int at = bestSlot_[cell]; at >= 0; at = parentSlot_[at]) route.push_back(at / (horizon_ + 1));
    std::reverse(route.begin(), route.end());
    return route;
}
