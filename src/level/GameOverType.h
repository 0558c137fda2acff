#pragma once

// Why a level ended in a game over.
enum GameOverType {
    OVER_LIVES = 1,
    OVER_TIME = 2,
};
