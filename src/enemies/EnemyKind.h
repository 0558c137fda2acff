#pragma once

#include <optional>

// How a kind walks the maze in each frame.
enum class EnemyMovement {
    // Wanders, choosing a way at crossings and bends.
    TurnAtCrossings,
    // Wanders, choosing any open way after a stretch of walking.
    TurnAfterDistance,
    // Idles now and then; charges a player in line within its chase radius.
    ChargeInLine,
    // Follows a route to a player within its chase radius, else wanders.
    HuntByRoute,
};

// What a kind does with a bomb in its way.
enum class BombHandling { Stops, Eats, Kicks };

// How a kind looks: the prefix of its frame names, the width its picture is
// drawn at (its logical size stays one tile), its feet, and its walks.
struct EnemyLook {
    const char* name;
    float pictureWidth;
    float anchorY;
    float frameTime;
    int downFrames;
};

// A boss's gun: how near the player must be for it to fire, and the kind of
// bullet it fires (the boss number, 1 to 5). Ordinary kinds have none.
struct EnemyGun {
    float range;
    int bulletKind;
};

// Everything that sets one kind of enemy apart from the others.
struct EnemyKind {
    EnemyLook look;
    float speed;
    float chaseRadius;
    BombHandling bombs;
    // The pass-through code of the tiles it walks through, as a tile carries it.
    int walksThrough;
    EnemyMovement movement;
    std::optional<EnemyGun> gun;
    // The heart's own scale; without one the heart is two thirds as wide as
    // the enemy's frame.
    std::optional<float> heartScale;
};
