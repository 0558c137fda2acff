/*
 * Draws one board object per call. The job's look names a kind, paint picks the matching helper,
 * and the helper takes its proportions from the canvas size. Helpers lay down a path, through
 * Canvas or straight on its cairo context, and then fill or stroke it, so the order of calls is
 * also the stacking order from back to front. No state is kept between calls, and an unknown kind
 * throws.
 */
#include "tools/assetgen/PropPainter.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/Look.h"
#include "tools/assetgen/Pictogram.h"

namespace assetgen {

namespace {

constexpr double kLine = 3.0;
const Color kSpark = Color::parse("#ffd23f");

// The fuse burns in three frames: the spark grows, flares and shrinks, and
// the bomb swells a little with it.
void bomb(Canvas& c, int frame) {
    const double w = c.width();
    const double h = c.height();
    // Only frame 2 swells, by 4 %; frames 0 and 1 keep the plain size.
    const double swell = 1.0 + 0.04 * (frame == 2 ? 1 : 0);
    c.ellipse(w / 2.0, h - 6.0, w * 0.32, 4.0);
    c.fill(Color{0, 0, 0, 0.3});
    // The pictogram is drawn in its own coordinates, moved and scaled so that one unit is 0.42 of
    // the width. The restore is needed because the spark below is placed in canvas pixels again.
    cairo_save(c.cr());
    cairo_translate(c.cr(), w / 2.0, h * 0.58);
    cairo_scale(c.cr(), w * 0.42 * swell, w * 0.42 * swell);
    Pictogram::draw(c, "bomb", Color::parse("#2e2a3a"), kInk, 0.08);
    cairo_restore(c.cr());
    // Gives 7, 4 and 10 for frames 0, 1 and 2, so the smallest spark comes just before the flare.
    const double spark = 4.0 + 3.0 * (frame == 2 ? 2 : frame == 1 ? 0 : 1);
    // The same centre and 0.42 unit as the bomb's transform, without the swell, so the spark stays
    // put when the body grows.
    const double sx = w / 2.0 + w * 0.42 * 0.75;
    const double sy = h * 0.58 - w * 0.42 * 0.92;
    std::vector<Point> star;
    for (int i = 0; i < 12; ++i) {
        // Twelve points 30 degrees apart alternate between a long and a short radius, which makes
        // a six-pointed star; in frame 0 the radii are 14 and 5.6. Each frame turns it by another
        // 0.4 radians.
        const double angle = i * M_PI / 6.0 + frame * 0.4;
        const double radius = (i % 2 == 0) ? spark * 2.0 : spark * 0.8;
        star.push_back({sx + radius * std::cos(angle), sy + radius * std::sin(angle)});
    }
    c.polygon(star);
    c.paint(kSpark, Color::parse("#ff6a1f"), 1.5);
}

void door(Canvas& c, bool open) {
    const double w = c.width();
    const double h = c.height();
    c.roundRect(4, 6, w - 8, h - 8, 14);
    c.paintGradient(Color::parse("#9aa0ad"), Color::parse("#5f6473"), 6, h, kInk, kLine);
    c.roundRect(14, 16, w - 28, h - 20, 10);
    if (open) {
        c.paintGradient(Color::parse("#fff6a8"), Color::parse("#ffb43a"), 16, h, kInk, kLine);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(c.cr(), w / 2.0 - 12 + i * 12, 26);
            // The rays are 12 apart at the top and 16 at the bottom, so the light fans out
            // downwards.
            cairo_line_to(c.cr(), w / 2.0 - 16 + i * 16, h - 10);
            c.stroke(Color{1, 1, 1, 0.6}, 2.5);
        }
        return;
    }
    c.paintGradient(Color::parse("#a8683a"), Color::parse("#6e3f20"), 16, h, kInk, kLine);
    // Counting from 1 skips the left edge: two lines part the panel into three planks.
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(c.cr(), 14 + i * (w - 28) / 3.0, 20);
        cairo_line_to(c.cr(), 14 + i * (w - 28) / 3.0, h - 6);
        c.stroke(Color::parse("#4a2a14"), 2.0);
    }
    cairo_save(c.cr());
    cairo_translate(c.cr(), w / 2.0, h * 0.58);
    cairo_scale(c.cr(), w * 0.16, w * 0.16);
    Pictogram::draw(c, "lock", kSpark, kInk, 0.14);
    cairo_restore(c.cr());
}

// The grave stands where the player fell, on the same frame size and feet
// line as the walking frames.
void grave(Canvas& c, double anchorY) {
    const double w = c.width();
    const double h = c.height();
    // anchorY is measured up from the bottom edge: 0.16 puts the ground at 0.84 of the height.
    const double ground = h * (1.0 - anchorY);
    const double stoneW = w * 0.3;
    const double stoneH = h * 0.62;
    c.ellipse(w / 2.0, ground, stoneW * 0.7, 7.0);
    c.fill(Color::parse("#5a3a22"));
    cairo_t* cr = c.cr();
    cairo_move_to(cr, w / 2.0 - stoneW / 2.0, ground);
    cairo_line_to(cr, w / 2.0 - stoneW / 2.0, ground - stoneH + stoneW / 2.0);
    // The half circle starts where the left side ends and peaks at ground - stoneH, so the
    // rounding is part of the stone's height.
    cairo_arc(cr, w / 2.0, ground - stoneH + stoneW / 2.0, stoneW / 2.0, M_PI, 2.0 * M_PI);
    cairo_line_to(cr, w / 2.0 + stoneW / 2.0, ground);
    cairo_close_path(cr);
    c.paintGradient(Color::parse("#c3c7d1"), Color::parse("#7d8290"), ground - stoneH, ground, kInk, kLine);
    const double crossY = ground - stoneH * 0.6;
    c.roundRect(w / 2.0 - 4, crossY - 18, 8, 36, 2);
    c.fill(Color::parse("#5d6270"));
    c.roundRect(w / 2.0 - 13, crossY - 9, 26, 8, 2);
    c.fill(Color::parse("#5d6270"));
}

void shield(Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0.0, w / 2.0, h / 2.0, w / 2.0);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 0.5, 0.9, 1.0, 0.0);
    cairo_pattern_add_color_stop_rgba(glow, 0.75, 0.5, 0.9, 1.0, 0.18);
    cairo_pattern_add_color_stop_rgba(glow, 0.97, 0.6, 0.95, 1.0, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 0.6, 0.95, 1.0, 0.0);
    cairo_save(c.cr());
    cairo_translate(c.cr(), w / 2.0, h / 2.0);
    // Squeezes about the canvas centre, turning a circle of radius w / 2 into an ellipse that
    // fills the frame. The source is set after this because cairo fixes a pattern to the
    // coordinates in force at that moment; set earlier, the glow would stay round.
    cairo_scale(c.cr(), 1.0, h / w);
    cairo_translate(c.cr(), -w / 2.0, -h / 2.0);
    cairo_set_source(c.cr(), glow);
    cairo_arc(c.cr(), w / 2.0, h / 2.0, w / 2.0, 0, 2.0 * M_PI);
    cairo_fill(c.cr());
    cairo_restore(c.cr());
    cairo_pattern_destroy(glow);
    c.ellipse(w * 0.32, h * 0.25, w * 0.1, h * 0.05);
    c.fill(Color{1, 1, 1, 0.6});
}

}  // namespace

void PropPainter::paint(Canvas& canvas, const PaintJob& job) const {
    const std::string kind = Look::text(job.look, "kind", "");
    if (kind == "bomb") {
        // Indices 1, 2 and 3 become frames 0, 1 and 2, and 4 starts over at 0.
        bomb(canvas, (job.index - 1) % 3);
    } else if (kind == "doorClosed" || kind == "doorOpen") {
        door(canvas, kind == "doorOpen");
    } else if (kind == "grave") {
        grave(canvas, Look::number(job.look, "anchorY", 0.16));
    } else if (kind == "shield") {
        shield(canvas);
    } else {
        throw std::invalid_argument("unknown prop \"" + kind + "\"");
    }
}

}  // namespace assetgen
