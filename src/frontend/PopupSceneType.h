#pragma once

// What a PopupScene leads to.
enum typePopupScene {
    POPUP_SCENE_ENTER_GAME = 0,
};
