#include "tools/blastmaze-bot/SlipAway.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Only enemies this near can still be touching the player by then.
constexpr float kNear = 80.0f;
// Off a corridor's centre line by more than this, the player first steps
// back onto it, as the route walker does.
constexpr float kOffLine = 3.0f;

struct Point {
    float x;
    float y;
};

// Where the player is after the frames, walking to the neighbour's centre
// as the controls do: back onto the line first, then along it.
Point walked(const BoardPicture& picture, int col, int row, int next, float perFrame, int frames) {
    Point at{picture.player.x, picture.player.y};
    const float lineX = BoardPicture::centreOf(col);
    const float lineY = BoardPicture::centreOf(row);
    const bool across = BoardPicture::kSteps[next][0] != 0;
    float& side = across ? at.y : at.x;
    const float line = across ? lineY : lineX;
    float& along = across ? at.x : at.y;
    const float goal = across ? BoardPicture::centreOf(col + BoardPicture::kSteps[next][0])
                              : BoardPicture::centreOf(row + BoardPicture::kSteps[next][1]);
    for (int frame = 0; frame < frames; ++frame) {
        if (std::fabs(side - line) > kOffLine) {
            side += std::clamp(line - side, -perFrame, perFrame);
        } else {
            along += std::clamp(goal - along, -perFrame, perFrame);
        }
    }
    return at;
}

}  // namespace

std::vector<int> SlipAway::rank(const BoardPicture& picture, const BlastForecast& blasts,
                                const std::vector<bool>& blocked, int start, int stepFrames, int framesLeft) {
    const int col = start % BoardPicture::kColumns;
    const int row = start / BoardPicture::kColumns;
    const float perFrame = BoardPicture::kCell / static_cast<float>(std::max(1, stepFrames));
    std::vector<std::pair<float, int>> ways;
    // The fifth way is to stand: an enemy walking off may leave by itself.
    for (int next = 0; next <= 4; ++next) {
        const int c = col + (next < 4 ? BoardPicture::kSteps[next][0] : 0);
        const int r = row + (next < 4 ? BoardPicture::kSteps[next][1] : 0);
        if (!BoardPicture::inside(c, r)) continue;
        const int cell = r * BoardPicture::kColumns + c;
        if ((next < 4 && blocked[cell]) || blasts.hitBetween(cell, 0, framesLeft + stepFrames)) continue;
        const Point player = next < 4 ? walked(picture, col, row, next, perFrame, framesLeft)
                                      : Point{picture.player.x, picture.player.y};
        float gap = BoardPicture::kCell * BoardPicture::kColumns;
        for (const BoardPicture::Enemy& enemy : picture.enemies) {
            if (std::hypot(enemy.x - picture.player.x, enemy.y - picture.player.y) > kNear) continue;
            const float reach = enemy.frozen || enemy.dir > 3 ? 0.0f : enemy.speed / 60.0f * framesLeft;
            const float dx = enemy.dir > 3 ? 0.0f : BoardPicture::kSteps[enemy.dir][0] * reach;
            const float dy = enemy.dir > 3 ? 0.0f : BoardPicture::kSteps[enemy.dir][1] * reach;
            // The squares touch while both offsets are small: the larger one is the gap.
            gap = std::min(gap, std::max(std::fabs(enemy.x + dx - player.x), std::fabs(enemy.y + dy - player.y)));
        }
        ways.push_back({gap, cell});
    }
    std::stable_sort(ways.begin(), ways.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> cells;
    for (const auto& way : ways) cells.push_back(way.second);
    return cells;
}
