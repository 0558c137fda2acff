#pragma once

#include <utility>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "src/board/Direction.h"
#include "src/board/TileGrid.h"
#include "src/bombs/BlastArms.h"
#include "src/bombs/BlastHandlers.h"

class BaseEnemy;
class BomberPlayer;
class Environment;
class ExplosionPool;
class GameUtility;

// One bomb on the board: the flickering fuse picture, the slide after a
// kick and the cross-shaped blast that follows. Bombs are pooled by
// BombPool; a bomb is in use exactly while it is visible, and an idle one
// waits hidden off the board.
class Bomb : public engine::Node {
public:
    // Its blasts take their pieces from `pieces` and are told through `handlers`.
    static Bomb* create(const GameUtility& board, ExplosionPool& pieces, BlastHandlers handlers);
    void initEntity();
    void initBombAnimation();
    void initFuse();
    void initBlastSteps();
    // Restarts the fuse animation (when the bomb is laid).
    void animate();
    // Starts the fuse's count of a laid bomb; when it has burnt down the
    // handlers are told.
    void lightFuse();

    void setBombSize(float scale);
    void setBombSize(float scaleX, float scaleY);
    // The bomb's square around its position, for chain reactions.
    engine::Rect getBombRect() const;
    engine::Size getBombOrigSize() const;

    void setBombGlobalZOrder(float z);
    int getBombGlobalZOrder() const;
    // The draw order of the row the bomb is in now.
    void updateGlobalZOrder();
    // The blast is drawn just above the bomb's own row.
    void updateExplosionGlobalZOrder();

    // maxLength is the bomb's power; `lengths` are the arm lengths the
    // scene measured, each from 0 to maxLength.
    void explodeBombCommand(int maxLength, const PerDirection<int>& lengths);
    void explodePropertySetting(int maxLength, const PerDirection<int>& lengths);
    void explodeBomb(const PerDirection<int>& lengths);
    void setRect2CheckExploding(const PerDirection<int>& lengths);
    void bombExplodingStep1();
    void bombExplodingStep2();
    void bombExplodingStep3();
    void bombExplodingStep4();
    void finishBombExplosion();
    // Gives the borrowed blast pieces back to the pool.
    void resetExpFlag();
    // Back to idle without a blast (the bomb was eaten).
    void resetBomb();

    // Kicks: the scene moves a running bomb each frame until one of the
    // blocking tests holds, then stops it.
    void bombMoveCommand(Direction direction);
    void bombStopMove();
    void correctBombPos();
    bool isEnemyCollidedTile(const TileGrid& tiles) const;
    bool isEnemyCollidedBomb() const;
    bool isEnemyCollidedPlayer(const BomberPlayer* player) const;
    bool isEnemyCollidedEnemy(const std::vector<BaseEnemy*>& enemies) const;

    // The tiles the coming blast breaks; the scene fills and reads it.
    std::vector<Environment*>& getExplodeTileList() { return explodeTileList; }
    const std::vector<Node*>& getHorExpArr() const { return horExpArr; }
    const std::vector<Node*>& getVerExpArr() const { return verExpArr; }

    engine::Sprite* getBombSprite() const { return bombSprite; }

    virtual int getHorExpTotal() const { return horExpTotal; }
    virtual void setHorExpTotal(int total) { horExpTotal = total; }
    virtual int getVerExpTotal() const { return verExpTotal; }
    virtual void setVerExpTotal(int total) { verExpTotal = total; }
    virtual int getExplodingPriority() const { return explodingPriority; }
    virtual void setExplodingPriority(int priority) { explodingPriority = priority; }
    virtual float getBombSpeed() const { return bombSpeed; }
    virtual void setBombSpeed(float speed) { bombSpeed = speed; }
    virtual bool getAlreadyExploded() const { return alreadyExploded; }
    virtual void setAlreadyExploded(bool exploded) { alreadyExploded = exploded; }
    virtual bool getPauseExploding() const { return pauseExploding; }
    virtual void setPauseExploding(bool paused) { pauseExploding = paused; }
    virtual bool getRunStatus() const { return runStatus; }
    virtual void setRunStatus(bool running) { runStatus = running; }
    virtual Direction getBombDirection() const { return bombDirection; }
    virtual void setBombDirection(Direction direction) { bombDirection = direction; }
    virtual Node* getCenterExp() const { return centerExp; }
    virtual void setCenterExp(Node* piece) { centerExp = piece; }
    // The end piece of an arm at full length; none for a shortened arm.
    Node* getArmEnd(Direction arm) const { return armEnds[arm]; }
    // Each arm's hit area, kept after the blast until the next one.
    const ArmRects& getArmCheckRects() const { return armCheckRects; }
    engine::Rect getArmCheckRect(Direction arm) const { return armCheckRects[arm]; }
    // The cell the bomb marks on the board.
    virtual Cell getIndexPos() const { return indexPos; }
    virtual void setIndexPos(Cell cell) { indexPos = cell; }
    virtual engine::Size getBombSize() const { return bombSize; }

protected:
    Bomb(const GameUtility& boardFacts, ExplosionPool& blastPieces, BlastHandlers blastHandlers)
        : board(boardFacts), pieces(blastPieces), handlers(std::move(blastHandlers)) {}

private:
    engine::Vec2 tileCentre() const;
    // An arm at full length ends in an end piece `maxLength` tiles away with
    // middles before it; a shortened arm is middles only, one per tile.
    void placeArm(int maxLength, int length, Direction arm);
    std::vector<Node*> blastPieces() const;
    // Hides frames 1 to `frame` - 1 of every piece and shows `frame`.
    void showBlastFrame(int frame);
    void hideBlastFrames();
    void parkIdle();
    // The neighbour tile in the slide direction; false when not sliding.
    bool slideNeighbour(Cell& ahead) const;
    // Whether the centre of that neighbour, on the board, is at most one tile ahead.
    bool isNeighbourWithinReach(Cell ahead) const;
    bool isWalkerAhead(const engine::Vec2& walker) const;

    const GameUtility& board;
    ExplosionPool& pieces;
    BlastHandlers handlers;
    int horExpTotal = 0;
    int verExpTotal = 0;
    // Order among the bombs on the board for remote detonation; 1 is the oldest.
    int explodingPriority = 1000;
    float bombSpeed = 250;
    bool alreadyExploded = false;
    bool pauseExploding = false;
    bool runStatus = false;
    Direction bombDirection = Direction::None;
    Node* centerExp = nullptr;
    PerDirection<Node*> armEnds{};
    ArmRects armCheckRects;
    Cell indexPos;
    engine::Size bombSize{40, 40};
    std::vector<Environment*> explodeTileList;
    engine::Sprite* bombSprite = nullptr;
    engine::RefPtr<engine::Action> bombAnimation;
    engine::RefPtr<engine::Action> fuse;
    engine::RefPtr<engine::Action> blastSteps;
    std::vector<Node*> horExpArr;
    std::vector<Node*> verExpArr;
    // Whether each arm's end piece shows in this blast.
    PerDirection<bool> armEndShown{};
};
