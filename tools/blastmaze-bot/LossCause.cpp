#include "tools/blastmaze-bot/LossCause.h"

#include <cmath>
#include <cstdlib>

namespace {

// A bullet's square and the player's overlap within this distance of
// their centres, with room for a frame's step; an enemy farther than the
// other is not the one that caught the player.
constexpr float kTouching = 44.0f;
constexpr float kCaught = 60.0f;

// The player's hit square is a third of its 40-unit side; an arm's is 36
// units thick, from the bomb's centre to 18 units past its last cell's
// centre. On the border the square meets the arm over the next cell.
constexpr float kPlayerHalf = 40.0f / 6;
constexpr float kArmHalf = 18.0f;

bool inBlast(const BoardPicture& picture) {
    const float px = picture.player.x;
    const float py = picture.player.y;
    for (const BoardPicture::Bomb& bomb : picture.bombs) {
        if (!bomb.exploding) continue;
        // Arms: left, right, up, down.
        const float left = bomb.x - bomb.arms[0] * BoardPicture::kCell - kArmHalf;
        const float right = bomb.x + bomb.arms[1] * BoardPicture::kCell + kArmHalf;
        const float up = bomb.y + bomb.arms[2] * BoardPicture::kCell + kArmHalf;
        const float down = bomb.y - bomb.arms[3] * BoardPicture::kCell - kArmHalf;
        const float reach = kArmHalf + kPlayerHalf;
        const bool across = std::fabs(py - bomb.y) < reach && px + kPlayerHalf > left && px - kPlayerHalf < right;
        const bool along = std::fabs(px - bomb.x) < reach && py + kPlayerHalf > down && py - kPlayerHalf < up;
        if (across || along) return true;
    }
    return false;
}

// A bullet bursts on the player and is gone the frame the life is lost:
// a boss in line within its reach, nothing but low walls between, fired it.
bool inBossLine(const BoardPicture& picture) {
    const int col = BoardPicture::cellOf(picture.player.x);
    const int row = BoardPicture::cellOf(picture.player.y);
    for (const BoardPicture::Enemy& boss : picture.enemies) {
        if (!boss.boss) continue;
        const int bossCol = BoardPicture::cellOf(boss.x);
        const int bossRow = BoardPicture::cellOf(boss.y);
        if (bossCol != col && bossRow != row) continue;
        const int cells = std::abs(bossCol - col) + std::abs(bossRow - row);
        if (cells > static_cast<int>(boss.fireRange / BoardPicture::kCell) + 1) continue;
        const int stepCol = (col > bossCol) - (col < bossCol);
        const int stepRow = (row > bossRow) - (row < bossRow);
        bool clear = true;
        for (int i = 1; i < cells && clear; ++i) {
            const BoardPicture::Cell kind = picture.at(bossCol + stepCol * i, bossRow + stepRow * i);
            clear = kind == BoardPicture::Cell::Floor || kind == BoardPicture::Cell::Low;
        }
        if (clear) return true;
    }
    return false;
}

const char* kindOf(const BoardPicture::Enemy& enemy) {
    if (enemy.boss) return "boss";
    if (enemy.charges()) return "charger";
    if (enemy.chaseRadius <= 0) return "wanderer";
    return enemy.kicksBombs ? "kicker" : "hunter";
}

}  // namespace

std::string LossCause::of(const BoardPicture& picture) {
    if (inBlast(picture)) return "blast";
    const auto distance = [&picture](float x, float y) {
        return std::hypot(x - picture.player.x, y - picture.player.y);
    };
    for (const BoardPicture::Bullet& bullet : picture.bullets) {
        if (distance(bullet.x, bullet.y) <= kTouching) return "bullet";
    }
    const BoardPicture::Enemy* nearest = nullptr;
    for (const BoardPicture::Enemy& enemy : picture.enemies) {
        if (!nearest || distance(enemy.x, enemy.y) < distance(nearest->x, nearest->y)) nearest = &enemy;
    }
    if (!nearest || distance(nearest->x, nearest->y) > kCaught) return inBossLine(picture) ? "bullet" : "unknown";
    return std::string(kindOf(*nearest)) + "/e" + std::to_string(nearest->type);
}
