/*
 * Paints one board tile per call, picked by the look's kind. Each helper reads a base colour, and
 * most a style too, with defaults for both, and derives its shades from that one colour, so a
 * theme can recolour a tile by changing a single value. Shapes are painted from back to front, and
 * solid and breakable tiles share the same block underneath their details. Unknown kinds and
 * styles throw, in the case of styles after part of the tile may already be painted.
 */
#include "tools/assetgen/TilePainter.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/Look.h"
#include "tools/assetgen/NoiseSource.h"

namespace assetgen {

namespace {

constexpr double kLine = 3.0;

// Speckles in a slightly lighter and darker shade give floors a texture
// that reads as ground without drawing the eye.
void speckle(Canvas& c, const Color& base, std::uint32_t seed, int count, double size) {
    NoiseSource noise(seed);
    for (int i = 0; i < count; ++i) {
        // Maps noise from -1..1 to the canvas width, so 0 lands in the middle. The three draws
        // stay in separate statements because C++ does not fix the order in which call arguments
        // are evaluated; another order would give another pattern for the same seed.
        const double x = (noise.next() + 1.0) * 0.5 * c.width();
        const double y = (noise.next() + 1.0) * 0.5 * c.height();
        const bool light = noise.next() > 0.0;
        c.ellipse(x, y, size, size * 0.7);
        c.fill(light ? base.lighter(0.12) : base.darker(0.1));
    }
}

void floor(Canvas& c, const nlohmann::json& look) {
    const Color base = Look::color(look, "color", "#7cc45a");
    const std::string style = Look::text(look, "style", "grass");
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    c.fill(base);
    const std::uint32_t seed = std::uint32_t(Look::number(look, "seed", 1));
    if (style == "grass") {
        speckle(c, base, seed, 14, 3.0);
        // A second generator with a shifted seed keeps the tufts independent of how many numbers
        // the speckles used up.
        NoiseSource noise(seed + 9);
        for (int i = 0; i < 6; ++i) {
            // Tufts keep off the edges: x falls in 8..72 and y in 12..68 for noise in -1..1.
            const double x = 8.0 + (noise.next() + 1.0) * 32.0;
            const double y = 12.0 + (noise.next() + 1.0) * 28.0;
            // Three blades, each started with its own move, are gathered in one path, so a single
            // stroke draws the tuft.
            cairo_move_to(c.cr(), x - 4.0, y);
            cairo_line_to(c.cr(), x - 2.0, y - 7.0);
            cairo_move_to(c.cr(), x, y);
            cairo_line_to(c.cr(), x + 1.0, y - 9.0);
            cairo_move_to(c.cr(), x + 4.0, y);
            cairo_line_to(c.cr(), x + 5.0, y - 6.0);
            c.stroke(base.darker(0.22), 1.8);
        }
    } else if (style == "sand" || style == "snow") {
        // Sand and snow differ only in speckle size; the rest comes from the look's colour.
        speckle(c, base, seed, 26, style == "sand" ? 2.0 : 2.6);
    } else if (style == "rock") {
        speckle(c, base, seed, 10, 4.0);
        cairo_move_to(c.cr(), 10, 20);
        cairo_line_to(c.cr(), 30, 34);
        cairo_line_to(c.cr(), 28, 52);
        // Goes back to the bend at 30, 34 so that the crack forks there instead of running on from
        // its end.
        cairo_move_to(c.cr(), 30, 34);
        cairo_line_to(c.cr(), 55, 30);
        c.stroke(base.darker(0.3), 2.0);
    } else if (style == "stone") {
        for (int row = 0; row < 2; ++row) {
            for (int col = 0; col < 2; ++col) {
                // The second row is shifted 6 to the right, so slabs start at x = 3 and 43 above,
                // 9 and 49 below.
                c.roundRect(3 + col * 40 + (row % 2) * 6, 3 + row * 40, 34, 34, 5);
                c.paint(base.lighter(0.06 * ((row + col) % 2)), base.darker(0.3), 2.0);
            }
        }
    } else {
        throw std::invalid_argument("unknown floor style \"" + style + "\"");
    }
    // The half-pixel inset puts the centre of a line one pixel wide on pixel centres, so the
    // border is crisp. It comes last, over whatever ran to the edge.
    cairo_rectangle(c.cr(), 0.5, 0.5, c.width() - 1.0, c.height() - 1.0);
    c.stroke(base.darker(0.08), 1.0);
}

// A block seen from the front and a little from above: the extra height of
// the frame is the top face. Returns where the front face begins.
double block(Canvas& c, const Color& base) {
    const double w = c.width();
    const double h = c.height();
    // The front face is as tall as the tile is wide and the rest is the top face: a frame of 80 by
    // 104 gives 24.
    const double top = h - w;
    c.roundRect(1.5, 1.5, w - 3.0, h - 3.0, 8.0);
    c.paintGradient(base.darker(0.05), base.darker(0.3), top + 4.0, h, kInk, kLine);
    // The top face is painted over the full-height body and reaches 9.5 pixels below the returned
    // line, which hides the body's upper part and leaves one clean edge between the faces.
    c.roundRect(1.5, 1.5, w - 3.0, top + 8.0, 8.0);
    c.paintGradient(base.lighter(0.35), base.lighter(0.15), 1.5, top + 4.0, kInk, kLine);
    return top;
}

void solid(Canvas& c, const nlohmann::json& look) {
    const Color base = Look::color(look, "color", "#8a8f9c");
    const std::string style = Look::text(look, "style", "stone");
    const double top = block(c, base);
    const double w = c.width();
    const double h = c.height();
    if (style == "brick") {
        for (int row = 0; row < 3; ++row) {
            // Three equal courses share the front face; with a width of 80 each is 68 / 3, about
            // 22.7 pixels high.
            const double y = top + 10.0 + row * (h - top - 12.0) / 3.0;
            cairo_move_to(c.cr(), 6, y);
            cairo_line_to(c.cr(), w - 6, y);
            // Upright joints switch between the half and the quarter of the width, so they never
            // line up in neighbouring courses.
            const double offset = row % 2 == 0 ? w / 2.0 : w / 4.0;
            cairo_move_to(c.cr(), offset, y);
            cairo_line_to(c.cr(), offset, y + (h - top - 12.0) / 3.0);
            c.stroke(base.darker(0.45), 2.0);
        }
    } else if (style == "ice") {
        cairo_move_to(c.cr(), 14, top + 16);
        cairo_line_to(c.cr(), 30, top + 34);
        cairo_move_to(c.cr(), 48, top + 20);
        cairo_line_to(c.cr(), 62, top + 44);
        c.stroke(Color{1, 1, 1, 0.8}, 3.0);
    } else if (style == "stone" || style == "obsidian" || style == "sandstone") {
        // The three styles share this panel and stud and are told apart by their colour alone.
        c.roundRect(10, top + 12, w - 20, h - top - 22, 6);
        c.stroke(base.darker(0.4), 2.0);
        c.circle(w / 2.0, top + (h - top) / 2.0 + 2.0, 6.0);
        c.paint(base.lighter(0.2), base.darker(0.45), 2.0);
    } else {
        throw std::invalid_argument("unknown block style \"" + style + "\"");
    }
}

void breakable(Canvas& c, const nlohmann::json& look) {
    const Color base = Look::color(look, "color", "#c98a4b");
    const std::string style = Look::text(look, "style", "crate");
    const double top = block(c, base);
    const Color line = base.darker(0.45);
    const double w = c.width();
    const double h = c.height();
    if (style == "crate") {
        c.roundRect(8, top + 10, w - 16, h - top - 18, 4);
        c.stroke(line, 3.0);
        cairo_move_to(c.cr(), 10, top + 12);
        cairo_line_to(c.cr(), w - 10, h - 10);
        cairo_move_to(c.cr(), w - 10, top + 12);
        cairo_line_to(c.cr(), 10, h - 10);
        c.stroke(line, 4.0);
    } else if (style == "bricks") {
        for (int row = 0; row < 4; ++row) {
            const double y = top + 8.0 + row * 16.0;
            for (int col = 0; col < 3; ++col) {
                const double x = 5.0 + col * 24.0 - (row % 2) * 12.0;
                // Odd rows start 12 further left, at -7, 17 and 41. The first is held at 5 and
                // runs to 27, but the next brick is painted over it from 17 on, so it looks like a
                // cut brick 12 wide. The width is also held 5 pixels short of the right edge.
                c.roundRect(std::max(5.0, x), y, std::min(22.0, w - 5.0 - std::max(5.0, x)), 13.0, 3.0);
                c.paint(base.lighter(0.08 * ((row + col) % 2)), line, 1.6);
            }
        }
    } else {
        throw std::invalid_argument("unknown breakable style \"" + style + "\"");
    }
    // The crack is what says "this one breaks".
    c.polygon({{w * 0.55, top + 6}, {w * 0.45, top + 24}, {w * 0.6, top + 34}, {w * 0.42, h * 0.8}, {w * 0.5, top + 36},
               {w * 0.36, top + 24}});
    // The outline runs down to a tip at 0.8 of the height and returns by another way, which makes
    // a thin jagged sliver. Painted last, it lies over either style, and its alpha lets the
    // pattern show through.
    c.fill(kInk.withAlpha(0.75));
}

void water(Canvas& c, const nlohmann::json& look) {
    const Color base = Look::color(look, "color", "#3aa0e8");
    const double w = c.width();
    const double h = c.height();
    c.roundRect(3, 3, w - 6, h - 6, 16);
    c.paintGradient(base.lighter(0.15), base.darker(0.2), 3, h - 3, base.darker(0.5), kLine);
    for (int k = 0; k < 3; ++k) {
        const double y = 18.0 + k * 20.0;
        cairo_move_to(c.cr(), 14 + k * 4, y);
        // The control points lie 6 above and 6 below the line, giving one S-shaped ripple 30 wide;
        // each ripple sits 20 lower and 4 further right than the last.
        cairo_curve_to(c.cr(), 24 + k * 4, y - 6, 32 + k * 4, y + 6, 44 + k * 4, y);
        c.stroke(Color{1, 1, 1, 0.7}, 3.0);
    }
}

// The order matters: the crowns hide the top of the trunk, and the lighter middle crown comes last
// so that it stands in front of the two at the sides.
void tree(Canvas& c, const Color& base, double w, double h) {
    c.roundRect(w / 2.0 - 8, h * 0.55, 16, h * 0.38, 4);
    c.paint(Color::parse("#8a5a2b"), kInk, kLine);
    c.circle(w / 2.0 - 14, h * 0.46, 18);
    c.paint(base.darker(0.05), kInk, kLine);
    c.circle(w / 2.0 + 14, h * 0.46, 18);
    c.paint(base.darker(0.05), kInk, kLine);
    c.circle(w / 2.0, h * 0.3, 22);
    c.paint(base.lighter(0.1), kInk, kLine);
}

void decor(Canvas& c, const nlohmann::json& look) {
    const Color base = Look::color(look, "color", "#3f9c3f");
    const std::string style = Look::text(look, "style", "tree");
    const double w = c.width();
    const double h = c.height();
    // The shadow goes first so that every decoration stands on top of it.
    c.ellipse(w / 2.0, h - 8.0, w * 0.4, 6.0);
    c.fill(Color{0, 0, 0, 0.25});
    if (style == "tree") {
        tree(c, base, w, h);
    } else if (style == "rock") {
        // The x values are plain pixels while the upper points scale with the height, so a wider
        // canvas would not widen the rock.
        c.polygon({{8, h - 8}, {14, h * 0.45}, {34, h * 0.3}, {58, h * 0.38}, {72, h * 0.6}, {70, h - 8}});
        c.paintGradient(base.lighter(0.25), base.darker(0.25), h * 0.3, h, kInk, kLine);
    } else if (style == "cactus") {
        c.roundRect(w / 2.0 - 10, h * 0.2, 20, h * 0.72, 10);
        c.paint(base, kInk, kLine);
        c.roundRect(w / 2.0 - 28, h * 0.4, 14, h * 0.28, 7);
        c.paint(base, kInk, kLine);
        c.roundRect(w / 2.0 + 14, h * 0.32, 14, h * 0.26, 7);
        c.paint(base, kInk, kLine);
    } else if (style == "crystal") {
        c.polygon({{w / 2.0, h * 0.1}, {w * 0.75, h * 0.45}, {w * 0.62, h - 8}, {w * 0.38, h - 8}, {w * 0.25, h * 0.45}});
        c.paintGradient(base.lighter(0.4), base.darker(0.2), h * 0.1, h, kInk, kLine);
        cairo_move_to(c.cr(), w / 2.0, h * 0.12);
        cairo_line_to(c.cr(), w / 2.0, h - 10);
        c.stroke(Color{1, 1, 1, 0.6}, 2.0);
    } else if (style == "pillar") {
        c.roundRect(w / 2.0 - 16, h * 0.22, 32, h * 0.7, 4);
        c.paintGradient(base.lighter(0.2), base.darker(0.2), h * 0.22, h, kInk, kLine);
        // The slab covers the top of the shaft and the ball then covers part of the slab: at a
        // height of 100 the slab spans 14 to 26, the shaft starts at 22 and the ball reaches down
        // to 18.
        c.roundRect(w / 2.0 - 22, h * 0.14, 44, 12, 4);
        c.paint(base.lighter(0.3), kInk, kLine);
        c.circle(w / 2.0, h * 0.1, 8);
        c.paint(Color::parse("#ff9d2e"), kInk, kLine);
    } else {
        throw std::invalid_argument("unknown decoration \"" + style + "\"");
    }
}

}  // namespace

void TilePainter::paint(Canvas& canvas, const PaintJob& job) const {
    const std::string kind = Look::text(job.look, "kind", "");
    if (kind == "floor") {
        floor(canvas, job.look);
    } else if (kind == "solid") {
        solid(canvas, job.look);
    } else if (kind == "breakable") {
        breakable(canvas, job.look);
    } else if (kind == "water") {
        water(canvas, job.look);
    } else if (kind == "decor") {
        decor(canvas, job.look);
    } else if (kind != "empty") {
        // "empty" matches no branch and leaves the canvas untouched; any other name ends here.
        throw std::invalid_argument("unknown tile kind \"" + kind + "\"");
    }
}

}  // namespace assetgen
