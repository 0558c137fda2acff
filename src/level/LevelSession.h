#pragma once

#include <string>
#include <utility>

#include "engine/core/RefPtr.h"
#include "src/level/LevelScreens.h"
#include "src/level/RandomSeed.h"
#include "src/level/ScreenRoutes.h"
#include "src/services/DownloadLinkImageGame.h"

class GameScene;

// What outlives one level layer: the number of the level to build or being
// played, how its build is seeded, why the last build failed, whether a
// level is being played, and the layer of the current level. Every level
// layer is handed the session that built it (GameScene::createScene) and
// reports its own end to it. The front end's screens share it too, and find
// in it where they lead, and the run's remote notices, which go with the
// session so that nothing they report to outlives it.
class LevelSession {
public:
    LevelSession();
    // The notices' handler may refer to the session: it goes with it.
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    // 1 to 250.
    int getLevelNumber() const { return levelNumber; }
    void setLevelNumber(int number) { levelNumber = number; }
    // The level the next build makes, remembered in the store as the current one.
    void chooseLevel(int number);

    // The clock's, unless a tool or test fixes it.
    RandomSeed& getSeed() { return seed; }
    const RandomSeed& getSeed() const { return seed; }

    const std::string& getBuildError() const { return buildError; }
    void failBuild(const std::string& reason);

    // The current level layer, or nothing.
    GameScene* getLevel() const { return level; }
    bool hasLevel() const { return level != nullptr; }
    void setLevel(GameScene* layer) { level = layer; }
    // Forgets the current layer without destroying it, so that the next
    // createScene() makes a new one.
    void forgetLevel();
    // A level layer going away: whichever it was, no level is played now.
    void levelGone();

    bool isPlaying() const { return playing; }
    void setPlaying(bool isPlaying) { playing = isPlaying; }
    // The area whose pictures are held for its levels; 0 before any is.
    int getHeldPictureArea() const { return heldPictureArea; }
    void setHeldPictureArea(int area) { heldPictureArea = area; }

    // What the front end shows for the session's levels.
    const LevelScreens& getScreens() const { return screens; }
    void setScreens(LevelScreens levelScreens) { screens = std::move(levelScreens); }
    // Where the front end's screens lead between the session's levels.
    const ScreenRoutes& getRoutes() const { return routes; }
    void setRoutes(ScreenRoutes screenRoutes) { routes = std::move(screenRoutes); }

    // The run's notice downloader: configured by whoever runs the session,
    // started by the first screen that wants its results.
    DownloadLinkImageGame& getNotices() const { return *notices; }

private:
    int levelNumber = 1;
    RandomSeed seed;
    std::string buildError;
    bool playing = false;
    int heldPictureArea = 0;
    GameScene* level = nullptr;
    LevelScreens screens;
    ScreenRoutes routes;
    engine::RefPtr<DownloadLinkImageGame> notices;
};
