#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Value.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "src/controls/SlidingMenuGrid.h"

// The level select: the 250 level buttons on five pages, one area each, with
// the area's picture behind its page, page dots, a marker on the current
// level, locks past the highest unlocked level, and buttons back to the
// menu, to the store and to play the current level at once. On entry it may
// ask the platform part to let the player rate the game.
class LevelSession;

class TableMenuScene : public engine::Layer {
public:
    static constexpr int kLevelCount = 250;
    static constexpr int kLevelsPerArea = 50;
    static constexpr int kAreaCount = kLevelCount / kLevelsPerArea;

    // The levels it builds are those of `session`.
    static engine::Scene* scene(LevelSession& session);
    static TableMenuScene* create(LevelSession& session);

    bool initScene();

    void callbackGameScene(int level);
    void callbackBackToMenu();
    void callbackToStore();
    void callbackPlayNow();
    void showAdBanner(float dt);

    // True when it asked the platform part.
    bool handleRequestRateGame();
    // The answer changes only stored keys, so it holds even when it comes
    // after the level select that asked is gone.
    static void callBackRequestGame(engine::Ref* node, const engine::ValueMap& value);

    // "game_current_level" as a level that exists.
    static int storedCurrentLevel();

    SlidingMenuGrid* getLevelGrid() const { return levelGrid; }
    const std::vector<engine::RefPtr<engine::MenuItem>>& getLevelButtons() const { return levelButtons; }

protected:
    explicit TableMenuScene(LevelSession& levelSession) : session(levelSession) {}

private:
    engine::MenuItem* createLevelButton(int level);
    void lockLevels();
    std::vector<engine::Sprite*> createAreaPictures() const;
    void createLevelGrid();
    void showCurrentLevel();
    void addButtons();
    // Two fingers lifted in one frame would ask for two next screens; the
    // second would replace the first before it ever ran, and a level scene
    // dying that way takes the running level's singletons with it. Only the
    // first request counts, and none while the store is open over the grid.
    bool claimSceneChange();

    SlidingMenuGrid* levelGrid = nullptr;
    std::vector<engine::RefPtr<engine::MenuItem>> levelButtons;
    bool sceneChangeClaimed = false;
    LevelSession& session;
};
