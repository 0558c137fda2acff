#pragma once

// The kind of an item on the board, and of what the store sells.
enum PowerUpType : int {
    PU_ARMOR = 0,
    PU_BOMB = 1,
    PU_CONTROL = 2,
    PU_KICK = 3,
    PU_LIFE = 4,
    PU_POWER = 5,
    PU_SPEED = 6,
    PU_TIME = 7,
    PU_KEY = 8,
    PU_GOLD = 9,
};
