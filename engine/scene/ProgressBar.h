#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A bar that shows part of a sprite's picture: the percentage says how much.
// Along each axis the shown share is 1 - rate + rate x percentage / 100, so a
// change rate of (1, 0) makes a horizontal bar that keeps its full height.
// The midpoint is the fixed point the bar grows from and shrinks to: (0, y)
// fills from the left and empties towards it, (1, y) from the right, (0.5, y)
// from the middle. Defaults: percentage 0, midpoint (0.5, 0.5), rate (1, 1).
//
// The bar draws the sprite's frame, mirroring and blending with its own
// opacity and colour; the sprite is held, not added to the tree. Content
// size: the sprite's. Anchor: the centre.
class ProgressBar : public Node {
public:
    static ProgressBar* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Both clamped to 0..1 on each axis.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    // The part of the content rectangle the bar shows now.
    Rect getShownRect() const;

    void draw(DrawList& drawList, const AffineTransform& nodeToWorld) const override;
    // The whole picture: an empty bar draws nothing but fills later.
    void addPicturesTo(DrawList& drawList, const AffineTransform& nodeToWorld) const override;

protected:
    ProgressBar();

private:
    RefPtr<Sprite> sprite_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

}  // namespace engine
