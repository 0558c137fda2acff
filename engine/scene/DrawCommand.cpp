#include "engine/scene/DrawCommand.h"

#include <algorithm>

namespace engine {

namespace {

// The texel under a point of the picture, given in picture pixels from its
// top-left corner (u right, v down). A picture stored turned clockwise has
// its left edge along the top of its texture region, read right to left.
Vec2 texelAt(const Rect& source, bool rotated, float u, float v) {
    if (!rotated) return {source.origin.x + u, source.origin.y + v};
    return {source.origin.x + source.size.height - v, source.origin.y + u};
}

}  // namespace

void DrawCommand::getVertices(Vertex out[4]) const {
    const float width = sourceRect.size.width;
    const float height = sourceRect.size.height;
    const float left = flippedX ? width : 0;
    const float right = flippedX ? 0 : width;
    const Vec2 corners[] = {{quad.getMinX(), quad.getMinY()}, {quad.getMaxX(), quad.getMinY()},
                            {quad.getMaxX(), quad.getMaxY()}, {quad.getMinX(), quad.getMaxY()}};
    const Vec2 pictureCorners[] = {{left, height}, {right, height}, {right, 0}, {left, 0}};
    for (int i = 0; i < 4; ++i) {
        out[i].position = transform.apply(corners[i]);
        out[i].texel = texelAt(sourceRect, rotated, pictureCorners[i].x, pictureCorners[i].y);
    }
}

void DrawCommand::cropPicture(const Rect& area) {
    const float minX = std::max(quad.getMinX(), area.getMinX());
    const float maxX = std::min(quad.getMaxX(), area.getMaxX());
    const float minY = std::max(quad.getMinY(), area.getMinY());
    const float maxY = std::min(quad.getMaxY(), area.getMaxY());
    const float width = maxX - minX;
    const float height = maxY - minY;
    // The kept part in picture pixels: u from the picture's left edge (its
    // right edge on screen when mirrored), v down from its top.
    float u = minX - quad.getMinX();
    if (flippedX) u = quad.size.width - u - width;
    const float v = quad.getMaxY() - maxY;
    const Vec2 origin = rotated ? Vec2(sourceRect.origin.x + sourceRect.size.height - v - height, sourceRect.origin.y + u)
                                : Vec2(sourceRect.origin.x + u, sourceRect.origin.y + v);
    sourceRect = Rect(origin, Size(width, height));
    quad = Rect(minX, minY, width, height);
}

void DrawCommand::reset() {
    kind = Kind::Picture;
    node = nullptr;
    globalZOrder = 0;
    transform = AffineTransform::identity();
    quad = Rect();
    opacity = 255;
    color = Color3B();
    blend = BlendMode::Alpha;
    texture.clear();
    sourceRect = Rect();
    rotated = false;
    flippedX = false;
    text.clear();
    font.clear();
    fontSize = 0;
    hAlignment = TextHAlignment::Left;
    vAlignment = TextVAlignment::Top;
}

}  // namespace engine
