/*
 * Stores the pieces a blast is drawn with, sorted by kind, and lends them out through one shared
 * search. Visibility is the only record of a loan: taking a piece shows it, and hiding it again
 * frees it. Each kind has a list of pieces on the node and a list of pieces made ahead, and the
 * second is drawn on only when the first has no hidden piece left.
 */
#include "src/bombs/ExplosionPool.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/scene/Sprite.h"
#include "src/bombs/BlastArms.h"

using namespace engine;

namespace {

constexpr const char* kCenterFrames = "ex_center_%i.png";
const PerDirection<const char*> kEndFrames =
    perArm("ex_end_left_%i.png", "ex_end_right_%i.png", "ex_end_up_%i.png", "ex_end_down_%i.png");
constexpr const char* kHorFrames = "ex_end_hor_%i.png";
constexpr const char* kVerFrames = "ex_end_ver_%i.png";
// A normal level's blasts fit in these, so a blast allocates nothing.
constexpr int kEndPieces = 10;
constexpr int kMiddlePieces = 20;
constexpr int kFirstFrameTag = 1;

std::string frameName(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

}  // namespace

ExplosionPool* ExplosionPool::create() {
    auto* pool = new ExplosionPool();
    const bool initialised = pool->init();
    if (initialised) pool->initEntity();
    return createdIfInitialised(pool, initialised);
}

// The formats and the middle flags must be set before any piece is made, since they decide which
// frames are loaded and how many pieces a kind starts with.
void ExplosionPool::initEntity() {
    center.frameFormat = kCenterFrames;
    for (Direction arm : kBlastArms) ends[arm].frameFormat = kEndFrames[arm];
    horizontal.frameFormat = kHorFrames;
    vertical.frameFormat = kVerFrames;
    horizontal.middle = vertical.middle = true;
    for (Pieces* kind : allKinds()) addPieces(*kind, kind->middle ? kMiddlePieces : kEndPieces);
}

std::vector<ExplosionPool::Pieces*> ExplosionPool::allKinds() {
    std::vector<Pieces*> kinds = {&center};
    for (Direction arm : kBlastArms) kinds.push_back(&ends[arm]);
    kinds.push_back(&horizontal);
    kinds.push_back(&vertical);
    return kinds;
}

Node* ExplosionPool::getCenterNode() { return takePiece(center); }
Node* ExplosionPool::getEndNode(Direction arm) { return takePiece(ends[arm]); }
Node* ExplosionPool::getHorNode() { return takePiece(horizontal); }
Node* ExplosionPool::getVerNode() { return takePiece(vertical); }

void ExplosionPool::addPieces(Pieces& kind, int count) {
    for (int i = 0; i < count; ++i) {
        Node* piece = makePiece(kind.frameFormat);
        addChild(piece);
        kind.onNode.emplace_back(piece);
    }
}

// The loop's number serves both as the number in the frame's name and as the child's tag, so tag 1
// of a centre is ex_center_1.png. The frames start hidden, so a new piece draws nothing when it is
// taken until one of its frames is shown.
Node* ExplosionPool::makePiece(const char* frameFormat) const {
    Node* piece = Node::create();
    piece->setVisible(false);
    for (int tag = kFirstFrameTag; tag < kFirstFrameTag + kFrameCount; ++tag) {
        Sprite* frame = Sprite::createWithSpriteFrameName(frameName(frameFormat, tag));
        // A missing frame leaves a gap in the blast rather than no blast.
        if (!frame) continue;
        frame->setVisible(false);
        frame->setBlendPremultiplied(true);
        // Scaled by width alone, so a frame 80 wide gets 0.5 and its height shrinks by the same
        // factor.
        frame->setScale(expItemSize / frame->getContentSize().width);
        piece->addChild(frame, frame->getLocalZOrder(), tag);
    }
    return piece;
}

// For 6 bombs with arms of 4, each axis needs 2 * 3 = 6 middles a bomb, so 36 in all; with 20
// made, 16 more are put in waiting. The ends and centres need 6 each, which the first 10 cover. A
// length of 0 asks for no middles instead of a negative number.
void ExplosionPool::reserveFor(int bombs, int armLength) {
    // An arm at full length is its end piece and one middle fewer than its length.
    const int middlesPerAxis = 2 * std::max(armLength - 1, 0);
    for (Pieces* kind : allKinds()) {
        const int wanted = bombs * (kind->middle ? middlesPerAxis : 1);
        const int made = static_cast<int>(kind->onNode.size() + kind->waiting.size());
        for (int i = made; i < wanted; ++i) kind->waiting.emplace_back(makePiece(kind->frameFormat));
        // Lets waiting pieces move to the node's list during a blast without reallocating it.
        kind->onNode.reserve(kind->onNode.size() + kind->waiting.size());
    }
}

int ExplosionPool::getPieceCount() const {
    std::size_t pieces = center.onNode.size() + center.waiting.size();
    for (const Pieces& kind : ends.values) pieces += kind.onNode.size() + kind.waiting.size();
    for (const Pieces* kind : {&horizontal, &vertical}) pieces += kind->onNode.size() + kind->waiting.size();
    return static_cast<int>(pieces);
}

Node* ExplosionPool::takePiece(Pieces& kind) {
    for (const auto& piece : kind.onNode) {
        if (piece->isVisible()) continue;
        piece->setVisible(true);
        return piece.get();
    }
    if (!kind.waiting.empty()) {
        // The waiting list still holds its reference here, so the piece stays alive until both the
        // node and `onNode` have it.
        addChild(kind.waiting.back().get());
        kind.onNode.push_back(std::move(kind.waiting.back()));
        kind.waiting.pop_back();
    } else {
        addPieces(kind, 1);
    }
    // Both branches put their piece at the back of the list, so that is the one to show and lend.
    kind.onNode.back()->setVisible(true);
    return kind.onNode.back().get();
}

Size ExplosionPool::getExpItemOrigSize() const {
    const PiecePool& upEnds = ends[Direction::Up].onNode;
    if (upEnds.empty()) return Size();
    const Node* frame = upEnds.front()->getChildByTag(kFirstFrameTag);
    // The frame is null when its picture was missing as the piece was made; the size is then
    // empty.
    return frame ? frame->getContentSize() : Size();
}

void ExplosionPool::setExpGlobalZOrder(float z) {
    for (Pieces* kind : allKinds()) {
        // The centre is drawn one step above the arms, so it covers their inner ends.
        const float order = kind == &center ? z + 1 : z;
        for (const auto& piece : kind->onNode) {
            for (Node* frame : piece->getChildren()) frame->setGlobalZOrder(order);
        }
    }
}
