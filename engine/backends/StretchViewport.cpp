#include "engine/backends/StretchViewport.h"

#include <algorithm>

namespace engine {

namespace {

// A minimised window reports a zero size; mapping through one pixel keeps the
// arithmetic finite until the window comes back.
float stretch(int surfaceLength, float designLength) {
    return static_cast<float>(std::max(surfaceLength, 1)) / designLength;
}

}  // namespace

StretchViewport::StretchViewport(const Size& designSize, int surfaceWidth, int surfaceHeight)
    : designSize_(designSize),
      scaleX_(stretch(surfaceWidth, designSize.width)),
      scaleY_(stretch(surfaceHeight, designSize.height)) {}

Vec2 StretchViewport::toDesign(float surfaceX, float surfaceY) const {
    return {surfaceX / scaleX_, designSize_.height - surfaceY / scaleY_};
}

Vec2 StretchViewport::fractionToDesign(float fractionX, float fractionY) const {
    return {fractionX * designSize_.width, (1.0f - fractionY) * designSize_.height};
}

Vec2 StretchViewport::toSurface(const Vec2& designPoint) const {
    return {designPoint.x * scaleX_, (designSize_.height - designPoint.y) * scaleY_};
}

}  // namespace engine
