/*
 * Provides the small value types for points, sizes, rectangles and colours. Rect is built from a
 * Vec2 and a Size, and its edge getters are what its hit tests work from. Equality is exact in all
 * of them, with no tolerance for float rounding.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    // The straight-line length by Pythagoras: (3, 4) gives 5. distance() takes it of the
    // difference, so the order of the two points does not matter.
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Angle of the vector in degrees, -180 to 180, 0 pointing right.
    float angleDegrees() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

// Axis-aligned rectangle: origin at its lower-left corner. Edges belong to the
// rectangle, so a point on an edge is inside and rectangles that only touch
// intersect.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    // The far edges are computed from origin and size, not stored, so changing either field moves
    // them. A negative width would put the maximum left of the minimum, and containsPoint() would
    // then accept no point.
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }

    constexpr bool containsPoint(const Vec2& p) const {
        // For a rectangle at 0 with width 10, x = 0 and x = 10 both pass, so a point on an edge
        // shared by two neighbours is inside both.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        // Two rectangles are apart when one ends before the other begins on either axis. Spans 0
        // to 10 and 10 to 20 meet, since 10 < 10 is false; 0 to 10 and 11 to 20 do not.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() ||
                 getMaxY() < o.getMinY() || o.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

// White by default, with one byte per channel from 0 to 255.
struct Color3B {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
};

// Opaque white by default; alpha counts in comparisons too.
struct Color4B {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    unsigned char a = 255;
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
};

}  // namespace engine
