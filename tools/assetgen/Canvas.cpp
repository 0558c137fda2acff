/*
 * Wraps a cairo image surface and its drawing context. Shape methods only add to the context's
 * current path; fill, stroke, paint and paintGradient then colour that path and clear it, so a
 * shape needs rebuilding before it can be coloured again. Several shapes added before one
 * colouring call are painted together. Text is drawn as a path too, and writePng saves the result.
 */
#include "tools/assetgen/Canvas.h"

#include <cmath>

#include "tools/assetgen/FontBook.h"

namespace assetgen {

namespace {

void setColor(cairo_t* cr, const Color& color) { cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a); }

// Fixed options, so the letters do not depend on a machine's font settings.
void useFont(cairo_t* cr, const FontBook& fonts, double size) {
    cairo_set_font_face(cr, fonts.face());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
    // Scaling by zero would put the cairo context into an error state and stop all later drawing.
    if (rx <= 0.0 || ry <= 0.0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    // Starts a separate piece of path; otherwise cairo would join the previous point to the start
    // of the arc.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0.0, 0.0, 1.0, 0.0, 2.0 * M_PI);
    cairo_close_path(cr_);
    // The scale is undone before any stroke, so the outline has the same width all round; the path
    // keeps its shape.
    cairo_restore(cr_);
}

void Canvas::roundRect(double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side: a 100x40 box with radius 30 gets 20.
    const double r = std::fmin(radius, std::fmin(std::fabs(w), std::fabs(h)) / 2.0);
    cairo_new_sub_path(cr_);
    // The arcs run clockwise from the top right corner, and cairo links each to the next with a
    // straight line, which forms the sides.
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2.0, 0.0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0.0, M_PI / 2.0);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2.0, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr_);
}

void Canvas::polygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    cairo_move_to(cr_, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
    cairo_close_path(cr_);
}

void Canvas::fill(const Color& color) {
    setColor(cr_, color);
    cairo_fill(cr_);
}

void Canvas::stroke(const Color& color, double lineWidth) {
    setColor(cr_, color);
    cairo_set_line_width(cr_, lineWidth);
    cairo_stroke(cr_);
}

void Canvas::paint(const Color& fill, const Color& outline, double lineWidth) {
    setColor(cr_, fill);
    // Keeps the path for the stroke that follows. The inner half of the outline covers the edge of
    // the fill.
    cairo_fill_preserve(cr_);
    stroke(outline, lineWidth);
}

void Canvas::outlinedLine(double x0, double y0, double x1, double y1, const Color& fill, double width,
                          const Color& outline, double outlineWidth) {
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    // The wider line goes underneath: width 6 with outline 2 is stroked at 10, leaving 2 visible
    // on each side.
    stroke(outline, width + 2.0 * outlineWidth);
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    stroke(fill, width);
}

void Canvas::paintGradient(const Color& top, const Color& bottom, double yTop, double yBottom,
                           const Color& outline, double lineWidth) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0.0, yTop, 0.0, yBottom);
    cairo_pattern_add_color_stop_rgba(gradient, 0.0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1.0, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, gradient);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the pattern, so this one can be dropped here.
    cairo_pattern_destroy(gradient);
    if (lineWidth > 0.0) {
        stroke(outline, lineWidth);
    } else {
        // The preserved path must be discarded, or it would become part of the next shape.
        cairo_new_path(cr_);
    }
}

void Canvas::text(const FontBook& fonts, const std::string& words, double cx, double cy, double size,
                  const Color& fill, const Color& outline, double outlineWidth) {
    cairo_save(cr_);
    useFont(cr_, fonts, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, words.c_str(), &extents);
    // Centres the visible ink, not the advance box. With cx 100, bearing 2 and width 40 the origin
    // is 78 and the ink spans 80 to 120.
    cairo_move_to(cr_, cx - extents.x_bearing - extents.width / 2.0, cy - extents.y_bearing - extents.height / 2.0);
    cairo_text_path(cr_, words.c_str());
    if (outlineWidth > 0.0) {
        setColor(cr_, outline);
        cairo_set_line_width(cr_, outlineWidth);
        // Stroked before the fill, which then covers the inner half, so an outline width of 10
        // shows 5 outside the letters.
        cairo_stroke_preserve(cr_);
    }
    setColor(cr_, fill);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

// Uses the same font options as text(), so the measurement matches what is drawn, and restores the
// context so the font does not leak out. Gives the ink width without any outline.
double Canvas::textWidth(const FontBook& fonts, const std::string& words, double size) {
    cairo_save(cr_);
    useFont(cr_, fonts, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, words.c_str(), &extents);
    cairo_restore(cr_);
    return extents.width;
}

bool Canvas::writePng(const std::string& path, std::string& error) const {
    // Completes pending drawing before the pixels are read.
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace assetgen
