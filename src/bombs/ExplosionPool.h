#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"

// The level's one store of blast pieces: centres, the four end pieces and
// the horizontal and vertical middles, each with its four frames prepared
// once. A piece is free while hidden; bombs borrow pieces for one blast and
// give them back by hiding them.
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

    // A free piece of that kind, made visible; the pool grows when none is free.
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
    Node* takePiece(PiecePool& pool, int& count, const char* frameFormat);

    PiecePool centerPool;
    PiecePool leftPool;
    PiecePool rightPool;
    PiecePool upPool;
    PiecePool downPool;
    PiecePool horPool;
    PiecePool verPool;
    int horCount = 0;
    int verCount = 0;
    int centerCount = 0;
    int leftCount = 0;
    int rightCount = 0;
    int upCount = 0;
    int downCount = 0;
    float expItemSize = 40;
};
