#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "src/board/Direction.h"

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
    // The end piece of an arm that way.
    Node* getEndNode(Direction arm);
    Node* getHorNode();
    Node* getVerNode();

    // The unscaled size of frame 1 of the first up end piece.
    engine::Size getExpItemOrigSize() const;
    void setExpGlobalZOrder(float z);

    int getCenterCount() const { return static_cast<int>(center.onNode.size()); }
    int getHorCount() const { return static_cast<int>(horizontal.onNode.size()); }

protected:
    ExplosionPool() = default;

private:
    using PiecePool = std::vector<engine::RefPtr<Node>>;
    // The pieces of one look: those on the pool's node, free while hidden,
    // and those made ahead that wait off it.
    struct Pieces {
        const char* frameFormat = nullptr;
        // A middle piece goes in each tile along an arm; the others once a blast.
        bool middle = false;
        PiecePool onNode;
        PiecePool waiting;
    };
    // Every kind in the order its pieces were first put on the node.
    std::vector<Pieces*> allKinds();
    void addPieces(Pieces& kind, int count);
    Node* makePiece(const char* frameFormat) const;
    Node* takePiece(Pieces& kind);

    Pieces center;
    PerDirection<Pieces> ends;
    Pieces horizontal;
    Pieces vertical;
    float expItemSize = 40;
};
