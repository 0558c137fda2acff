/*
 * Takes each frame's step between game and bot: a fresh look at the session fills picture_, the
 * score is brought up to it, and then the bot's intent goes to the controls. Scoring compares the
 * new picture with what the frame before left in lives_, bombsSeen_ and plan_, so it has to run
 * before the bot decides.
 */
#include "tools/blastmaze-bot/BotDriver.h"

#include <algorithm>

#include "tools/blastmaze-bot/BotWatch.h"
#include "tools/blastmaze-bot/GameView.h"
#include "tools/blastmaze-bot/LossCause.h"

void BotDriver::keepScore(int frame) {
    if (enemiesAtStart_ < 0) {
        enemiesAtStart_ = static_cast<int>(picture_.enemies.size());
        result_.boss = std::any_of(picture_.enemies.begin(), picture_.enemies.end(),
                                   [](const BoardPicture::Enemy& enemy) { return enemy.boss; });
    }
    if (lives_ >= 0 && picture_.hud.lives < lives_) {
        result_.livesLost += lives_ - picture_.hud.lives;
        // Each life gets its own entry: a fall from 3 to 1 writes two, with the same frame and
        // cause. plan_ is replaced only after scoring, so it is still the plan followed when the
        // life went.
        for (int lost = picture_.hud.lives; lost < lives_; ++lost) {
            result_.losses.push_back({frame - 1, LossCause::of(picture_), plan_});
        }
    }
    lives_ = picture_.hud.lives;
    std::vector<int> bombs;
    for (const BoardPicture::Bomb& bomb : picture_.bombs) {
        bombs.push_back(bomb.id);
        if (std::find(bombsSeen_.begin(), bombsSeen_.end(), bomb.id) == bombsSeen_.end()) ++result_.bombsLaid;
    }
    bombsSeen_ = std::move(bombs);
    result_.enemiesKilled = enemiesAtStart_ - static_cast<int>(picture_.enemies.size());
    result_.timeLeft = picture_.hud.time;
    // The picture is taken before this frame is played, so one frame fewer has passed.
    result_.frames = frame - 1;
    result_.completed = picture_.completed;
}

bool BotDriver::commandsFor(int frame, const LevelSession& session, std::vector<ScriptCommand>& commands) {
    if (!GameView::look(session, picture_)) return false;
    // The last picture is scored too, before the run ends.
    keepScore(frame);
    if (picture_.completed || picture_.over) return false;
    const BotIntent intent = bot_.decide(picture_, frame);
    plan_ = intent.plan;
    if (watch_) watch(frame, intent);
    controls_.send(intent, picture_.player.running, frame, commands);
    return true;
}

void BotDriver::watch(int frame, const BotIntent& intent) {
    if (!boardWatched_ || picture_.cells != watchedCells_) {
        BotWatch::board(*watch_, picture_);
        watchedCells_ = picture_.cells;
        boardWatched_ = true;
    }
    BotWatch::frame(*watch_, frame, picture_, intent);
}
