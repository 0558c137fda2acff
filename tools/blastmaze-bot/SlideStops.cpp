/*
 * Walks cell by cell along a sliding bomb's direction and gathers the board indexes where it may
 * come to rest. The walk ends before a cell that is neither Floor nor Low, or that holds a bomb at
 * rest. The two helpers test one cell for a walker or a resting bomb, and the loop in of()
 * combines them.
 */
#include "tools/blastmaze-bot/SlideStops.h"

#include <algorithm>

namespace {

using Cell = BoardPicture::Cell;

bool walkerIn(const BoardPicture& picture, int col, int row) {
    const auto here = [col, row](float x, float y) {
        return BoardPicture::cellOf(x) == col && BoardPicture::cellOf(y) == row;
    };
    return here(picture.player.x, picture.player.y) ||
           std::any_of(picture.enemies.begin(), picture.enemies.end(),
                       [&here](const BoardPicture::Enemy& enemy) { return here(enemy.x, enemy.y); });
}

bool bombIn(const BoardPicture& picture, int col, int row) {
    // Sliding bombs are left out, so neither the bomb being followed nor another one on the move
    // ends the walk.
    return std::any_of(picture.bombs.begin(), picture.bombs.end(), [col, row](const BoardPicture::Bomb& other) {
        return other.col == col && other.row == row && !other.sliding;
    });
}

}  // namespace

std::vector<int> SlideStops::of(const BoardPicture& picture, const BoardPicture::Bomb& bomb) {
    // dir indexes kSteps, so a value above 3 has to be turned away before the lookups.
    if (!bomb.sliding || bomb.dir > 3) return {};
    const int stepCol = BoardPicture::kSteps[bomb.dir][0];
    const int stepRow = BoardPicture::kSteps[bomb.dir][1];
    std::vector<int> stops;
    // Up to the first walker every cell may be the last; beyond, only the
    // cell before each walker and the end of the way.
    bool walkerMet = walkerIn(picture, bomb.col, bomb.row);
    stops.push_back(BoardPicture::indexOf(bomb.col, bomb.row));
    int col = bomb.col;
    int row = bomb.row;
    for (;;) {
        const int nextCol = col + stepCol;
        const int nextRow = row + stepRow;
        const Cell kind = picture.at(nextCol, nextRow);
        if ((kind != Cell::Floor && kind != Cell::Low) || bombIn(picture, nextCol, nextRow)) break;
        const bool walker = walkerIn(picture, nextCol, nextRow);
        if (walker) {
            const int before = BoardPicture::indexOf(col, row);
            // Sliding from column 2 towards a walker in column 5, with floor up to column 7, gives
            // 2, 3, 4 and 7; 4 is already listed when the walker is met.
            if (std::find(stops.begin(), stops.end(), before) == stops.end()) stops.push_back(before);
        }
        walkerMet = walkerMet || walker;
        col = nextCol;
        row = nextRow;
        if (!walkerMet) stops.push_back(BoardPicture::indexOf(col, row));
    }
    const int end = BoardPicture::indexOf(col, row);
    if (std::find(stops.begin(), stops.end(), end) == stops.end()) stops.push_back(end);
    return stops;
}
