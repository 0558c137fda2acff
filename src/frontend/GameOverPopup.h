#pragma once

#include <string>
#include <vector>

#include "src/frontend/PopupGame.h"
#include "src/level/GameOverType.h"

// The game over over a level: with home and replay only once the level's
// one continue is spent, else also the offer to continue, out of lives or
// out of time, for a rewarded video.
class GameOverPopup : public PopupGame {
public:
    // The gameOverType of the popup that offers no continue.
    static constexpr GameOverType NO_GAME_OVER = static_cast<GameOverType>(0);

    // POPUP_GAME_OVER, POPUP_GAME_OVER_LIVES or POPUP_GAME_OVER_TIME.
    static GameOverPopup* create(typePopupGame type);
    // Every picture a form of the popup draws that no sprite sheet holds.
    static std::vector<std::string> pictures();

    GameOverType getGameOverType() const;

    // One of the three forms, a row of a table.
    struct Variant;

protected:
    explicit GameOverPopup(const Variant& shown) : variant(shown) {}

    void build() override;
    // Continues the level for the reason the popup offered.
    void rewardPaid() override;

private:
    const Variant& variant;
};
