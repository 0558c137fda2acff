#pragma once

// How one enemy type looks: the prefix of its frame names, the width its
// picture is drawn at (its logical size stays one tile), its feet, and its
// walk animations.
struct EnemyLook {
    const char* name;
    float pictureWidth;
    float anchorY;
    float frameTime;
    int downFrames;
};

// The looks of the twenty ordinary enemies (types 0 to 19) and the five
// bosses (20 to 24).
class EnemyLooks {
public:
    static constexpr int kTypeCount = 25;
    static constexpr int kFirstBossType = 20;
    // Left and up walks always have this many frames; so do most down walks.
    static constexpr int kWalkFrames = 12;

    static bool isType(int type) { return type >= 0 && type < kTypeCount; }
    static bool isBossType(int type) { return type >= kFirstBossType && type < kTypeCount; }
    // `type` must be one of the 25.
    static const EnemyLook& ofType(int type);
};
