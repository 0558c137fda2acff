#pragma once

#include <string>
#include <vector>

#include <cairo.h>

#include "tools/assetgen/Color.h"

namespace assetgen {

class FontBook;

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// A transparent RGBA picture and the drawing calls every painter shares:
// shape paths, then fill-and-outline in the house style (round joins, a dark
// outline around everything that must read at phone size).
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void ellipse(double cx, double cy, double rx, double ry);
    void circle(double cx, double cy, double radius) { ellipse(cx, cy, radius, radius); }
    void roundRect(double x, double y, double w, double h, double radius);
    void polygon(const std::vector<Point>& points);

    // Each of these consumes the current path.
    void fill(const Color& color);
    void stroke(const Color& color, double lineWidth);
    void paint(const Color& fill, const Color& outline, double lineWidth);
    // A line of `width` in `fill`, with an outline of `outlineWidth` around it.
    void outlinedLine(double x0, double y0, double x1, double y1, const Color& fill, double width,
                      const Color& outline, double outlineWidth);
    void paintGradient(const Color& top, const Color& bottom, double yTop, double yBottom, const Color& outline,
                       double lineWidth);

    // Text centred on (cx, cy) of the current user space, which must not be
    // mirrored. An outline width of 0 draws no outline.
    void text(const FontBook& fonts, const std::string& words, double cx, double cy, double size,
              const Color& fill, const Color& outline, double outlineWidth);
    double textWidth(const FontBook& fonts, const std::string& words, double size);

    bool writePng(const std::string& path, std::string& error) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assetgen
