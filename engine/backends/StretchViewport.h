#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// The design screen stretched over a surface of any size, each axis on its
// own: no border, the aspect ratio is not kept. Surface coordinates run from
// the top-left corner with y down (window points, drawable pixels); design
// units run from the lower-left corner with y up.
class StretchViewport {
public:
    StretchViewport(const Size& designSize, int surfaceWidth, int surfaceHeight);

    // A point on the surface, e.g. a mouse position in window points.
    Vec2 toDesign(float surfaceX, float surfaceY) const;
    // A point given as fractions of the surface, as touch fingers report them.
    Vec2 fractionToDesign(float fractionX, float fractionY) const;
    // A design point on the surface.
    Vec2 toSurface(const Vec2& designPoint) const;

    // Surface units per design unit along each axis.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    const Size& getDesignSize() const { return designSize_; }

private:
    Size designSize_;
    float scaleX_;
    float scaleY_;
};

}  // namespace engine
