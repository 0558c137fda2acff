#pragma once

// The variant of a PopupGame.
enum typePopupGame {
    POPUP_PAUSE = 0,
    POPUP_STORE = 1,
    POPUP_GAME_OVER = 2,
    POPUP_GAME_OVER_LIVES = 3,
    POPUP_GAME_OVER_TIME = 4,
    POPUP_EXIT = 5,
    POPUP_SETTING = 6,
    POPUP_UPDATE = 7,
    POPUP_HOW_TO = 8,
};

// Every popup carries this tag; screens find an open popup by it.
constexpr int POPUP_TAG = 6000;
