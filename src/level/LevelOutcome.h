#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "src/level/GameOverType.h"

class LevelHud;
class LevelSession;
struct LevelState;

// How a level ends: the clock, the game over and its popup, the continue a
// rewarded video buys, the completion through the door and the saving of
// the next level. Its timers and popups live on the level's layer.
class LevelOutcome {
public:
    // What it asks of the level: to stop and restart everything on the
    // board, and to put the armour on a continued player.
    struct Handlers {
        std::function<void()> pauseLevel;
        std::function<void()> resumeLevel;
        std::function<void()> armourUp;
    };

    LevelOutcome(LevelState& state, LevelSession& session, LevelHud& hud, engine::Node& layer, Handlers handlers);

    void playLevelMusic();
    // The level clock, every second from the build.
    void startLevelClock();
    void updateTimeLimit(float dt);
    void handleGameOver(GameOverType reason);
    // Back to play after a rewarded video, for the reason the popup was opened.
    void continueFromReward(GameOverType reason);
    // Frame step 2: with the key, every enemy dead and a life left, the door ends the level.
    void checkCompleteLevel(float dt);
    bool isLevelCompleted() const { return levelCompleted; }

private:
    void handleGameOverCounter();
    // The game-over popup, 1.5 s after the game over.
    void gameOverDecision(GameOverType reason);
    void showFullScreenAd();
    void handleCompleteLevel();
    void saveCurrentGameLevel();
    void saveHighLevel();
    void leaveWonLevel();

    LevelState& state;
    LevelSession& session;
    LevelHud& hud;
    engine::Node& layer;
    Handlers handlers;
    bool continueUsed = false;
    bool levelCompleted = false;
    // Runs the wait before the game-over popup: a child of the layer from
    // the first game over on, so it keeps running while the layer itself is
    // paused. It and both waits are made with the level; a level stops on a
    // game over, so no two waits for the popup ever run at once.
    engine::RefPtr<engine::Node> gameOverTimer;
    engine::RefPtr<engine::Action> gameOverWait;
    GameOverType gameOverReason = OVER_LIVES;
    engine::RefPtr<engine::Action> completionWait;
};
