#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// A 2-D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty. Node transforms
// chain these from a node's own space up to the screen.
struct AffineTransform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);

    // The map that applies `inner` first and then this one.
    AffineTransform multiply(const AffineTransform& inner) const {
        AffineTransform t;
        t.a = a * inner.a + c * inner.b;
        t.b = b * inner.a + d * inner.b;
        t.c = a * inner.c + c * inner.d;
        t.d = b * inner.c + d * inner.d;
        t.tx = a * inner.tx + c * inner.ty + tx;
        t.ty = b * inner.tx + d * inner.ty + ty;
        return t;
    }
    // The reverse map; a transform that squashes space flat (a zero scale)
    // has none, and gives the identity.
    AffineTransform inverted() const;

    Vec2 apply(const Vec2& point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The smallest axis-aligned rectangle holding the mapped corners.
    Rect apply(const Rect& rect) const;

    bool operator==(const AffineTransform& o) const;
    bool operator!=(const AffineTransform& o) const { return !(*this == o); }
};

}  // namespace engine
