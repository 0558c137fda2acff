/*
 * Writes the bot's view of the level as text. The board is drawn from cell marks, and the frame
 * line gives positions next to the cells they fall in, so the two can be matched. Nothing is kept
 * between calls; the caller decides when the board is drawn again.
 */
#include "tools/blastmaze-bot/BotWatch.h"

#include <algorithm>
#include <cstdio>

namespace {

using Cell = BoardPicture::Cell;

// One mark a cell, the first match winning: the player hides an enemy, an enemy a bomb, and a bomb
// the door. The door is shown over whatever the cell holds, even a crate.
char cellMark(const BoardPicture& picture, int col, int row) {
    const auto here = [col, row](float x, float y) {
        return BoardPicture::cellOf(x) == col && BoardPicture::cellOf(y) == row;
    };
    if (here(picture.player.x, picture.player.y)) return 'P';
    if (std::any_of(picture.enemies.begin(), picture.enemies.end(),
                    [&here](const BoardPicture::Enemy& enemy) { return here(enemy.x, enemy.y); })) {
        return 'E';
    }
    if (std::any_of(picture.bombs.begin(), picture.bombs.end(),
                    [col, row](const BoardPicture::Bomb& bomb) { return bomb.col == col && bomb.row == row; })) {
        return 'B';
    }
    if (col == picture.doorCol && row == picture.doorRow) return 'D';
    switch (picture.at(col, row)) {
    case Cell::Floor: return '.';
    case Cell::Wall: return '#';
    case Cell::Crate: return '+';
    case Cell::Low: return '_';
    }
    // Reached only by a value outside the four named ones.
    return '?';
}

std::string cellOf(float x, float y) {
    return "(" + std::to_string(BoardPicture::cellOf(x)) + "," + std::to_string(BoardPicture::cellOf(y)) + ")";
}

std::string position(float x, float y) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f,%.1f", static_cast<double>(x), static_cast<double>(y));
    return text;
}

}  // namespace

void BotWatch::board(std::ostream& out, const BoardPicture& picture) {
    // Row 0 is the bottom one, so the rows are written from the highest down.
    for (int row = BoardPicture::kRows - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < picture.columns; ++col) line += cellMark(picture, col, row);
        out << line << '\n';
    }
}

// Enemies by their kind's number, as the losses file names them.
void BotWatch::frame(std::ostream& out, int frame, const BoardPicture& picture, const BotIntent& intent) {
    // Flags are written only when set, and each enemy and bomb ends with a semicolon. A bot that
    // stands and lays a bomb in frame 120 starts the line with 120, its plan and "dir 4 bomb".
    out << frame << ' ' << intent.plan << " dir " << intent.dir << (intent.bomb ? " bomb" : "")
        << (intent.detonate ? " explode" : "") << " | player " << position(picture.player.x, picture.player.y)
        << ' ' << cellOf(picture.player.x, picture.player.y) << (picture.player.hit ? " hit" : "") << " |";
    for (const BoardPicture::Enemy& enemy : picture.enemies) {
        out << " e" << enemy.type << ' ' << position(enemy.x, enemy.y) << ' ' << cellOf(enemy.x, enemy.y)
            << " dir " << enemy.dir << (enemy.frozen ? " frozen" : "") << ';';
    }
    for (const BoardPicture::Bomb& bomb : picture.bombs) {
        out << " bomb (" << bomb.col << ',' << bomb.row << ')' << (bomb.exploding ? " blast" : "")
            << (bomb.sliding ? " sliding" : "") << ';';
    }
    out << '\n';
}
