#include "tools/blastmaze-bot/LossCause.h"

#include <cmath>

namespace {

// A bullet's square and the player's overlap within this distance of
// their centres, with room for a frame's step; an enemy farther than the
// other is not the one that caught the player.
constexpr float kTouching = 44.0f;
constexpr float kCaught = 60.0f;

bool inBlast(const BoardPicture& picture) {
    const int col = BoardPicture::cellOf(picture.player.x);
    const int row = BoardPicture::cellOf(picture.player.y);
    for (const BoardPicture::Bomb& bomb : picture.bombs) {
        if (!bomb.exploding) continue;
        // Arms: left, right, up, down.
        const bool across = row == bomb.row && col >= bomb.col - bomb.arms[0] && col <= bomb.col + bomb.arms[1];
        const bool along = col == bomb.col && row >= bomb.row - bomb.arms[3] && row <= bomb.row + bomb.arms[2];
        if (across || along) return true;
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
    if (!nearest || distance(nearest->x, nearest->y) > kCaught) return "unknown";
    return std::string(kindOf(*nearest)) + "/e" + std::to_string(nearest->type);
}
