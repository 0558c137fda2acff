#pragma once

// Which screen a MenuScene builds.
enum typeMenuScene {
    MENU_WITH_LOADING = 0,
    MENU_WITHOUT_LOADING = 1,
};
