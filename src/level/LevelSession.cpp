/*
 * Carries the level number, build failure and current layer from one level layer to the next.
 */
#include "src/level/LevelSession.h"

#include "src/services/SavedKeys.h"

LevelSession::LevelSession() : notices(DownloadLinkImageGame::create()) {}

// Another reference could keep the downloader alive past the session, so its handler is cleared
// first.
LevelSession::~LevelSession() { notices->setOnNewerVersion(nullptr); }

void LevelSession::chooseLevel(int number) {
    levelNumber = number;
    SavedKeys::writeAndFlush(SavedKeys::GAME_CURRENT_LEVEL, number);
}

void LevelSession::failBuild(const std::string& reason) {
    buildError = "level " + std::to_string(levelNumber) + ": " + reason;
}

void LevelSession::forgetLevel() {
    level = nullptr;
    playing = false;
}

void LevelSession::levelGone() { forgetLevel(); }
