/*
 * Builds, inverts, applies and compares affine maps. The factories start from the default identity
 * and set only the fields that differ.
 */
#include "engine/core/AffineTransform.h"

#include <algorithm>

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

AffineTransform AffineTransform::scaling(float sx, float sy) {
    AffineTransform t;
    t.a = sx;
    t.d = sy;
    return t;
}

AffineTransform AffineTransform::inverted() const {
    const float determinant = a * d - b * c;
    // Only an exact zero is caught; it would otherwise divide by zero below.
    if (determinant == 0) return identity();
    const float inverse = 1 / determinant;
    AffineTransform t;
    t.a = d * inverse;
    t.b = -b * inverse;
    t.c = -c * inverse;
    t.d = a * inverse;
    // The offset is undone in the inverse's own scale. With a = d = 2 and tx = 10 this gives -20 *
    // 0.25 = -5, so 3 maps to 16 and back to 3.
    t.tx = (c * ty - d * tx) * inverse;
    t.ty = (b * tx - a * ty) * inverse;
    return t;
}

Rect AffineTransform::apply(const Rect& rect) const {
    // All four corners are needed, since a rotation or mirroring can make any of them the extreme
    // one.
    const Vec2 corners[] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                            apply(Vec2(rect.getMaxX(), rect.getMaxY())), apply(Vec2(rect.getMinX(), rect.getMaxY()))};
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool AffineTransform::operator==(const AffineTransform& o) const {
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
}

}  // namespace engine
