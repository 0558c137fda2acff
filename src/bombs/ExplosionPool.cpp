#include "src/bombs/ExplosionPool.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kCenterFrames = "ex_center_%i.png";
constexpr const char* kLeftFrames = "ex_end_left_%i.png";
constexpr const char* kRightFrames = "ex_end_right_%i.png";
constexpr const char* kUpFrames = "ex_end_up_%i.png";
constexpr const char* kDownFrames = "ex_end_down_%i.png";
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

void ExplosionPool::initEntity() {
    initCenterExplosion(kEndPieces);
    initLeftExplosion(kEndPieces);
    initRightExplosion(kEndPieces);
    initUpExplosion(kEndPieces);
    initDownExplosion(kEndPieces);
    initHorExplosion(kMiddlePieces);
    initVerExplosion(kMiddlePieces);
}

void ExplosionPool::initCenterExplosion(int count) { addPieces(centerPool, centerCount, kCenterFrames, count); }
void ExplosionPool::initLeftExplosion(int count) { addPieces(leftPool, leftCount, kLeftFrames, count); }
void ExplosionPool::initRightExplosion(int count) { addPieces(rightPool, rightCount, kRightFrames, count); }
void ExplosionPool::initUpExplosion(int count) { addPieces(upPool, upCount, kUpFrames, count); }
void ExplosionPool::initDownExplosion(int count) { addPieces(downPool, downCount, kDownFrames, count); }
void ExplosionPool::initHorExplosion(int count) { addPieces(horPool, horCount, kHorFrames, count); }
void ExplosionPool::initVerExplosion(int count) { addPieces(verPool, verCount, kVerFrames, count); }

Node* ExplosionPool::getCenterNode() { return takePiece(centerPool, centerWaiting, centerCount, kCenterFrames); }
Node* ExplosionPool::getLeftNode() { return takePiece(leftPool, leftWaiting, leftCount, kLeftFrames); }
Node* ExplosionPool::getRightNode() { return takePiece(rightPool, rightWaiting, rightCount, kRightFrames); }
Node* ExplosionPool::getUpNode() { return takePiece(upPool, upWaiting, upCount, kUpFrames); }
Node* ExplosionPool::getDownNode() { return takePiece(downPool, downWaiting, downCount, kDownFrames); }
Node* ExplosionPool::getHorNode() { return takePiece(horPool, horWaiting, horCount, kHorFrames); }
Node* ExplosionPool::getVerNode() { return takePiece(verPool, verWaiting, verCount, kVerFrames); }

void ExplosionPool::addPieces(PiecePool& pool, int& count, const char* frameFormat, int pieces) {
    for (int i = 0; i < pieces; ++i) {
        Node* piece = makePiece(frameFormat);
        addChild(piece);
        pool.emplace_back(piece);
        ++count;
    }
}

Node* ExplosionPool::makePiece(const char* frameFormat) const {
    Node* piece = Node::create();
    piece->setVisible(false);
    for (int tag = kFirstFrameTag; tag < kFirstFrameTag + kFrameCount; ++tag) {
        Sprite* frame = Sprite::createWithSpriteFrameName(frameName(frameFormat, tag));
        // A missing frame leaves a gap in the blast rather than no blast.
        if (!frame) continue;
        frame->setVisible(false);
        frame->setBlendPremultiplied(true);
        frame->setScale(expItemSize / frame->getContentSize().width);
        piece->addChild(frame, frame->getLocalZOrder(), tag);
    }
    return piece;
}

void ExplosionPool::reserveFor(int bombs, int armLength) {
    // An arm at full length is its end piece and one middle fewer than its length.
    const int middlesPerAxis = 2 * std::max(armLength - 1, 0);
    const struct {
        PiecePool& pool;
        PiecePool& waiting;
        const char* frameFormat;
        int perBlast;
    } kinds[] = {
        {centerPool, centerWaiting, kCenterFrames, 1},   {leftPool, leftWaiting, kLeftFrames, 1},
        {rightPool, rightWaiting, kRightFrames, 1},      {upPool, upWaiting, kUpFrames, 1},
        {downPool, downWaiting, kDownFrames, 1},         {horPool, horWaiting, kHorFrames, middlesPerAxis},
        {verPool, verWaiting, kVerFrames, middlesPerAxis},
    };
    for (const auto& kind : kinds) {
        const int wanted = bombs * kind.perBlast;
        const int made = static_cast<int>(kind.pool.size() + kind.waiting.size());
        for (int i = made; i < wanted; ++i) kind.waiting.emplace_back(makePiece(kind.frameFormat));
        kind.pool.reserve(kind.pool.size() + kind.waiting.size());
    }
}

int ExplosionPool::getPieceCount() const {
    std::size_t pieces = 0;
    for (const PiecePool* pool : {&centerPool, &leftPool, &rightPool, &upPool, &downPool, &horPool, &verPool,
                                  &centerWaiting, &leftWaiting, &rightWaiting, &upWaiting, &downWaiting,
                                  &horWaiting, &verWaiting}) {
        pieces += pool->size();
    }
    return static_cast<int>(pieces);
}

Node* ExplosionPool::takePiece(PiecePool& pool, PiecePool& waiting, int& count, const char* frameFormat) {
    for (int i = 0; i < count; ++i) {
        if (pool[i]->isVisible()) continue;
        pool[i]->setVisible(true);
        return pool[i].get();
    }
    if (!waiting.empty()) {
        addChild(waiting.back().get());
        pool.push_back(std::move(waiting.back()));
        waiting.pop_back();
        ++count;
    } else {
        addPieces(pool, count, frameFormat, 1);
    }
    pool.back()->setVisible(true);
    return pool.back().get();
}

Size ExplosionPool::getExpItemOrigSize() const {
    if (upPool.empty()) return Size();
    const Node* frame = upPool.front()->getChildByTag(kFirstFrameTag);
    return frame ? frame->getContentSize() : Size();
}

void ExplosionPool::setExpGlobalZOrder(float z) {
    for (const auto& piece : centerPool) {
        for (Node* frame : piece->getChildren()) frame->setGlobalZOrder(z + 1);
    }
    for (const PiecePool* pool : {&leftPool, &rightPool, &upPool, &downPool, &horPool, &verPool}) {
        for (const auto& piece : *pool) {
            for (Node* frame : piece->getChildren()) frame->setGlobalZOrder(z);
        }
    }
}
