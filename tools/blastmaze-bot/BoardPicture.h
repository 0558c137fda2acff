#pragma once

#include <array>
#include <vector>

// What a player sees of the level in one frame, in the bot's own plain
// terms: the board's cells, the player, the status bar, and the bombs,
// blasts, enemies, items and bullets on the board. Positions are board units
// (a cell is 40 wide, row 0 at the bottom); directions are 0 right, 1 up,
// 2 left, 3 down, 4 none.
struct BoardPicture {
    static constexpr int kColumns = 50;
    static constexpr int kRows = 11;
    static constexpr float kCell = 40.0f;

    enum class Cell : unsigned char {
        Floor,  // nothing stops anyone
        Wall,   // stops everything, never breaks
        Crate,  // stops walkers and blasts, breaks in a blast
        Low,    // stops the player, lets blasts and bullets over
    };

    struct Player {
        float x = 0;
        float y = 0;
        bool dead = false;
        bool hit = false;  // frozen for a moment after a hit
        bool running = false;
    };

    struct Hud {
        int lives = 0;
        int bombs = 0;
        int power = 1;
        int speed = 1;
        int time = 0;
        bool key = false;
        bool armor = false;
        bool kick = false;
        bool control = false;
    };

    struct Bomb {
        int id = 0;  // stays the same while the bomb is on the board
        int col = 0;
        int row = 0;
        float x = 0;
        float y = 0;
        bool exploding = false;
        bool sliding = false;
        int dir = 4;
        int priority = 0;
        // While exploding: how far each arm reaches, left, right, up, down.
        std::array<int, 4> arms{};
    };

    struct Enemy {
        int type = 0;
        float x = 0;
        float y = 0;
        int dir = 4;
        int health = 0;
        bool frozen = false;
        bool boss = false;
        bool attacking = false;  // a boss winding up to fire
        float fireRange = 0;     // a boss's reach along its row and column
        float speed = 0;
        bool eatsBombs = false;
        bool kicksBombs = false;
        bool throughCrates = false;
        bool throughLow = false;
        float chaseRadius = 0;

        // The kinds that charge along a row or column at a player in sight.
        bool charges() const { return type == 3 || type == 4 || type == 6 || type == 7; }
    };

    struct Item {
        int type = 0;  // 8 is the key
        int col = 0;
        int row = 0;
    };

    struct Bullet {
        float x = 0;
        float y = 0;
        int dir = 4;
    };

    bool playing = false;
    bool completed = false;
    bool over = false;
    int columns = 0;
    int doorCol = 0;
    int doorRow = 0;
    std::array<Cell, kColumns * kRows> cells{};
    Player player;
    Hud hud;
    std::vector<Bomb> bombs;
    std::vector<Enemy> enemies;
    std::vector<Item> items;
    std::vector<Bullet> bullets;

    // A step to the next cell each way, in the game's numbering of a walker's
    // or a kicked bomb's direction: right, down, left, up.
    static constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

    static int indexOf(int col, int row) { return row * kColumns + col; }
    // The cell a point of the board lies in.
    static int cellUnder(float x, float y) { return indexOf(cellOf(x), cellOf(y)); }
    static int cellOf(float coordinate) { return static_cast<int>(coordinate / kCell); }
    static float centreOf(int index) { return index * kCell + kCell / 2; }
    static bool inside(int col, int row) { return col >= 0 && col < kColumns && row >= 0 && row < kRows; }
    Cell at(int col, int row) const { return inside(col, row) ? cells[row * kColumns + col] : Cell::Wall; }
};
