/*
 * Carries a level to its end. Running out of time or lives enters handleGameOver, which pauses the
 * level and, after a wait, has the game-over screen opened; continueFromReward undoes that stop.
 * checkCompleteLevel leads the other way: progress is saved, the banner shown and, after the same
 * wait, the scene replaced. Both paths share LevelState, and once levelCompleted is set a loss is
 * ignored.
 */
#include "src/level/LevelOutcome.h"

#include <string>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/store/KeyValueStore.h"
#include "src/level/LevelBanner.h"
#include "src/level/LevelHud.h"
#include "src/level/LevelSession.h"
#include "src/level/LevelState.h"
#include "src/player/BomberPlayer.h"
#include "src/services/CallBackNativeAd.h"
#include "src/services/SavedKeys.h"

using namespace engine;

namespace {

constexpr const char* kLevelMusic = "Audio/bg_music_main.mp3";
// The clock is scheduled and unscheduled under this one key, so both calls must use it.
constexpr const char* kClockTimer = "updateTimeLimit";
constexpr int kContinueSeconds = 30;
constexpr float kEndingWait = 1.5f;
constexpr float kToLevelSelectFade = 0.5f;
constexpr int kLastLevel = 250;
constexpr const char* kFailMusic = "Audio/bg_music_level_fail.mp3";
constexpr const char* kCompleteMusic = "Audio/bg_music_level_complete.mp3";

std::string goldGainedText(int gold) { return "+" + std::to_string(gold) + (gold == 1 ? " gold coin" : " gold coins"); }

}  // namespace

// The callbacks capture this, so the object must outlive both waits. gameOverReason is read when
// the callback runs, not here, which lets one prepared sequence serve each reason.
LevelOutcome::LevelOutcome(LevelState& levelState, LevelSession& levelSession, LevelHud& levelHud, Node& levelLayer,
                           Handlers levelHandlers)
    : state(levelState),
      session(levelSession),
      hud(levelHud),
      layer(levelLayer),
      handlers(std::move(levelHandlers)),
      gameOverTimer(Node::create()),
      gameOverWait(Sequence::create({
          DelayTime::create(kEndingWait),
          CallFunc::create([this] { gameOverDecision(gameOverReason); }),
      })),
      completionWait(Sequence::create({
          DelayTime::create(kEndingWait),
          CallFunc::create([this] { leaveWonLevel(); }),
      })) {}

void LevelOutcome::playLevelMusic() { AudioEngine::getInstance().playBackgroundMusic(kLevelMusic, true); }

void LevelOutcome::startLevelClock() {
    layer.schedule([this](float dt) { updateTimeLimit(dt); }, 1.0f, kClockTimer);
}

// With 1 second left, a tick brings it to 0, shows 0:00, removes the timer and ends the level.
// While gameStopped is set, ticks take no time off.
void LevelOutcome::updateTimeLimit(float) {
    if (state.gameStopped) return;
    if (state.timeLeft > 0) state.timeLeft -= 1;
    hud.showTime();
    if (state.timeLeft > 0) return;
    layer.unschedule(kClockTimer);
    state.gameStopped = true;
    handleGameOver(OVER_TIME);
}

void LevelOutcome::handleGameOver(GameOverType reason) {
    // The rest of the completing frame still runs its blasts: a last life lost
    // there must not pause the wait for the level select, nor open a popup
    // over a level already won and saved.
    if (levelCompleted) return;
    session.setPlaying(false);
    handlers.pauseLevel();
    AudioEngine::getInstance().stopAllEffects();
    AudioEngine::getInstance().playBackgroundMusic(kFailMusic, false);
    handleGameOverCounter();
    // The node stays attached after a first game over, so a second one must not add it again.
    if (!gameOverTimer->getParent()) layer.addChild(gameOverTimer.get());
    gameOverReason = reason;
    gameOverTimer->runAction(gameOverWait.get());
}

void LevelOutcome::handleGameOverCounter() {
    KeyValueStore& store = KeyValueStore::getInstance();
    if (store.getIntegerForKey(SavedKeys::IS_ENABLE_SHOW_RATE_GAME) == 1) return;
    SavedKeys::writeAndFlush(SavedKeys::GAME_OVER_COUNTER,
                             SavedKeys::addWithinRange(SavedKeys::GAME_OVER_COUNTER,
                                                       store.getIntegerForKey(SavedKeys::GAME_OVER_COUNTER), 1));
}

void LevelOutcome::showFullScreenAd() {
    CallBackNativeAd().showAdFullScreenWithNoCallBack();
    CallBackNativeAd().loadAdFullScreen();
}

void LevelOutcome::gameOverDecision(GameOverType reason) {
    showFullScreenAd();
    const bool offersContinue = !continueUsed;
    // Spent by being offered, taken or not: the first game over can be continued, later ones
    // cannot.
    continueUsed = true;
    session.getScreens().showGameOver(layer, reason, offersContinue);
}

void LevelOutcome::continueFromReward(GameOverType reason) {
    session.setPlaying(true);
    state.gameStopped = false;
    state.playerExplosionProof = false;
    handlers.resumeLevel();
    // updateTimeLimit removed the timer when the time ran out, so it has to be started again.
    // After a loss of lives nothing here has removed it, and timeLeft is kept.
    if (reason == OVER_TIME) {
        state.timeLeft = kContinueSeconds;
        startLevelClock();
    }
    if (reason == OVER_LIVES) {
        ++state.lifeQuantity;
        hud.showLives();
        state.bomberPlayer->playerRecover();
        handlers.armourUp();
    }
    playLevelMusic();
}

void LevelOutcome::checkCompleteLevel(float) {
    if (!state.keyFound || state.lifeQuantity < 1 || !state.enemies.empty()) return;
    if (!state.exitDoorRect.containsPoint(state.bomberPlayer->getPosition())) return;
    handleCompleteLevel();
}

void LevelOutcome::handleCompleteLevel() {
    showFullScreenAd();
    AudioEngine::getInstance().stopAllEffects();
    AudioEngine::getInstance().playBackgroundMusic(kCompleteMusic, false);
    // Keeps the clock from running out during the wait, since updateTimeLimit returns early on it.
    state.gameStopped = true;
    levelCompleted = true;
    const int level = session.getLevelNumber();
    // Must come before the two saves, which store this number: winning level 12 saves 13, and
    // winning 250 goes back to 1.
    session.setLevelNumber(level < kLastLevel ? level + 1 : 1);
    saveCurrentGameLevel();
    saveHighLevel();
    // The banner is given the same time as completionWait. Starting with 40 gold and ending with
    // 45 shows "+5 gold coins".
    LevelBanner::show(layer, "Level complete", goldGainedText(state.goldQuantity - state.goldAtStart), kEndingWait);
    layer.runAction(completionWait.get());
}

void LevelOutcome::saveCurrentGameLevel() { SavedKeys::writeAndFlush(SavedKeys::GAME_CURRENT_LEVEL, session.getLevelNumber()); }

void LevelOutcome::saveHighLevel() {
    // The stored high level is never lowered here: after the step from 250 back to 1, a stored 250
    // stays.
    if (KeyValueStore::getInstance().getIntegerForKey(SavedKeys::GAME_HIGH_LEVEL) >= session.getLevelNumber()) return;
    SavedKeys::writeAndFlush(SavedKeys::GAME_HIGH_LEVEL, session.getLevelNumber());
}

void LevelOutcome::leaveWonLevel() {
    Director::getInstance().replaceSceneWithFade(kToLevelSelectFade, session.getScreens().afterCompletion());
}
