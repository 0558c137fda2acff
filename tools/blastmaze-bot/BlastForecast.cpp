#include "tools/blastmaze-bot/BlastForecast.h"

#include <algorithm>

namespace {

// The arms are walked left, right, down, up, not in the board's order of
// directions: the cells and crates a blast reaches are listed so, and the
// bot's choices read them in that order (another order plays other games).
constexpr int kArms[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

}  // namespace

BlastForecast::BlastForecast(const BoardPicture& picture, std::vector<Pending> bombs)
    : picture_(picture), bombs_(std::move(bombs)) {
    forecast();
}

BlastForecast BlastForecast::withBomb(int col, int row, int fuseLeft) const {
    std::vector<Pending> bombs = bombs_;
    Pending laid;
    laid.col = col;
    laid.row = row;
    laid.fuseLeft = fuseLeft;
    bombs.push_back(laid);
    return BlastForecast(picture_, std::move(bombs));
}

std::vector<int> BlastForecast::reach(const Pending& bomb, std::vector<int>* crates) const {
    std::vector<int> cells = {BoardPicture::indexOf(bomb.col, bomb.row)};
    for (int side = 0; side < 4; ++side) {
        const int length = bomb.exploding ? bomb.arms[side] : picture_.hud.power;
        for (int i = 1; i <= length; ++i) {
            const int col = bomb.col + kArms[side][0] * i;
            const int row = bomb.row + kArms[side][1] * i;
            const BoardPicture::Cell kind = picture_.at(col, row);
            if (kind == BoardPicture::Cell::Crate && crates && bomb.breaks)
                crates->push_back(BoardPicture::indexOf(col, row));
            if (kind == BoardPicture::Cell::Crate || kind == BoardPicture::Cell::Wall) break;
            cells.push_back(BoardPicture::indexOf(col, row));
        }
    }
    return cells;
}

void BlastForecast::forecast() {
    const std::size_t count = bombs_.size();
    std::vector<std::vector<int>> reaches(count);
    std::vector<int> crates;
    for (std::size_t i = 0; i < count; ++i) reaches[i] = reach(bombs_[i], &crates);
    // A blast sets off every bomb it reaches: shorten the fuses until the
    // chains settle.
    std::vector<int> start(count);
    for (std::size_t i = 0; i < count; ++i) start[i] = bombs_[i].fuseLeft;
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t a = 0; a < count; ++a) {
            for (std::size_t b = 0; b < count; ++b) {
                if (a == b || !bombs_[a].breaks || bombs_[b].exploding || start[b] <= start[a]) continue;
                const int cell = BoardPicture::indexOf(bombs_[b].col, bombs_[b].row);
                if (std::find(reaches[a].begin(), reaches[a].end(), cell) == reaches[a].end()) continue;
                start[b] = start[a];
                changed = true;
            }
        }
    }
    windows_.assign(BoardPicture::kColumns * BoardPicture::kRows, {});
    for (std::size_t i = 0; i < count; ++i) {
        const int end = start[i] + (bombs_[i].exploding ? bombs_[i].blastLeft : kBlastFrames);
        const Window window = {start[i] - kMarginFrames, end + kMarginFrames};
        // A blast that is all but over hurts no one from now on.
        if (window.to < 0) continue;
        for (int cell : reaches[i]) windows_[cell].push_back(window);
    }
    std::sort(crates.begin(), crates.end());
    crates.erase(std::unique(crates.begin(), crates.end()), crates.end());
    doomedCrates_ = std::move(crates);
}

bool BlastForecast::hitBetween(int cell, int from, int to) const {
    return std::any_of(windows_[cell].begin(), windows_[cell].end(),
                       [from, to](const Window& window) { return window.from <= to && from <= window.to; });
}

int BlastForecast::lastHit(int cell) const {
    int last = -1;
    for (const Window& window : windows_[cell]) last = std::max(last, window.to);
    return last;
}
