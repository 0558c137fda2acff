#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

// The level's one store of blast pieces: centres, the four end pieces and
// the horizontal and vertical middles, each with its four frames prepared
// once. A piece is free while hidden; bombs borrow pieces for one blast and
// give them back by hiding them. The level makes the pieces of its worst
// case at its build, so that no blast makes one.
class ExplosionPool : public engine::Node {
public:
    // A piece's frames are its children tagged 1 to 4.
    static constexpr int kFrameCount = 4;

    static ExplosionPool* create();
    void initEntity();

    void initCenterExplosion(int count);
    void initLeftExplosion(int count);
    void initRightExplosion(int count);
    void initUpExplosion(int count);
    void initDownExplosion(int count);
    void initHorExplosion(int count);
    void initVerExplosion(int count);

    // Makes, at the level's build, the pieces that `bombs` blasts at once of
    // arms up to `armLength` need beyond those the pool holds. They wait off
    // the pool's node: the first blast that needs one puts it at the end of
    // the node's children, where a piece made then would go, so the draw
    // order is that of a pool that grows.
    void reserveFor(int bombs, int armLength);
    // Every piece made, on the node or waiting.
    int getPieceCount() const;

    // A free piece of that kind, made visible; a waiting piece is put on the
    // node when none is free, and the pool grows when none is left.
    Node* getCenterNode();
    Node* getLeftNode();
    Node* getRightNode();
    Node* getUpNode();
    Node* getDownNode();
    Node* getHorNode();
    Node* getVerNode();

    // The unscaled size of frame 1 of the first up end piece.
    engine::Size getExpItemOrigSize() const;
    void setExpGlobalZOrder(float z);

    int getCenterCount() const { return centerCount; }
    int getHorCount() const { return horCount; }

protected:
    ExplosionPool() = default;

private:
    using PiecePool = std::vector<engine::RefPtr<Node>>;
    void addPieces(PiecePool& pool, int& count, const char* frameFormat, int pieces);
    Node* makePiece(const char* frameFormat) const;
    Node* takePiece(PiecePool& pool, PiecePool& waiting, int& count, const char* frameFormat);

    PiecePool centerPool;
    PiecePool leftPool;
    PiecePool rightPool;
    PiecePool upPool;
    PiecePool downPool;
    PiecePool horPool;
    PiecePool verPool;
    PiecePool centerWaiting;
    PiecePool leftWaiting;
    PiecePool rightWaiting;
    PiecePool upWaiting;
    PiecePool downWaiting;
    PiecePool horWaiting;
    PiecePool verWaiting;
    int horCount = 0;
    int verCount = 0;
    int centerCount = 0;
    int leftCount = 0;
    int rightCount = 0;
    int upCount = 0;
    int downCount = 0;
    float expItemSize = 40;
};
