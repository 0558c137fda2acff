#pragma once

#include "src/frontend/PopupGame.h"

// Whether the player really wants to leave the game, over the menu: no pops
// it out, yes (once it has shown) asks the platform to quit.
class ExitQuestionPopup : public PopupGame {
public:
    static ExitQuestionPopup* create();

protected:
    ExitQuestionPopup() = default;

    void build() override;
};
