/*
 * Holds the drawing code of the symbols and the table that finds them by name. Pictogram::draw
 * looks a name up in table(), which is built once from drawers(), and calls the drawer with the
 * caller's colours and line width. The drawers build paths through Canvas and raw cairo calls on
 * the same context, painting from back to front so that later shapes hide the joins of earlier
 * ones. They set no position or size: the caller must translate and scale first, and restore
 * afterwards.
 */
#include "tools/assetgen/Pictogram.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace assetgen {

namespace {

// These three accents are fixed and ignore the fill passed in, so parts drawn with them keep their
// colour whatever the item's own colour is.
const Color kSpark = Color::parse("#ffd23f");
const Color kShine = Color{1.0, 1.0, 1.0, 0.55};
const Color kSignal = Color::parse("#ff4f4f");

using Drawer = std::function<void(Canvas&, const Color&, const Color&, double)>;

// Puts the arguments in the order outlinedLine takes. Here width is the coloured bar and lw its
// outline, both in box units.
void thickLine(Canvas& c, double x0, double y0, double x1, double y1, const Color& fill, const Color& ink,
               double width, double lw) {
    c.outlinedLine(x0, y0, x1, y1, fill, width, ink, lw);
}

// Adds an arc without painting it. The new sub-path matters: cairo_arc would otherwise draw a
// straight line from the current point to the start of the arc. Angles are in radians and, with y
// down, grow clockwise on screen, so negative ones lie above the centre.
void arcPath(Canvas& c, double cx, double cy, double r, double from, double to) {
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, cy, r, from, to);
}

}  // namespace

// The fuse goes first, then the neck over its lower end, then the body over the bottom of the
// neck. The spark comes last to cover the fuse tip near (0.72, -0.95).
void Pictogram::bomb(Canvas& c, const Color& fill, const Color& ink, double lw) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0.3, -0.55);
    cairo_curve_to(cr, 0.45, -0.85, 0.7, -0.8, 0.72, -0.95);
    c.stroke(ink, lw * 1.6);
    c.roundRect(0.12, -0.68, 0.32, 0.28, 0.06);
    c.paint(fill.lighter(0.25), ink, lw);
    c.circle(-0.08, 0.15, 0.72);
    c.paint(fill, ink, lw);
    c.ellipse(-0.32, -0.12, 0.18, 0.12);
    c.fill(kShine);
    c.polygon({{0.72, -1.0}, {0.8, -0.86}, {0.96, -0.9}, {0.84, -0.78}, {0.94, -0.64}, {0.78, -0.72},
               {0.66, -0.6}, {0.68, -0.76}, {0.54, -0.84}, {0.7, -0.86}});
    c.paint(kSpark, ink, lw * 0.6);
}

// Four curves run from the bottom point up the left lobe, into the notch at (0, -0.5) and down the
// right. The right half repeats the left control points with x negated, so change both together.
void Pictogram::heart(Canvas& c, const Color& fill, const Color& ink, double lw) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0.0, 0.88);
    cairo_curve_to(cr, -0.55, 0.45, -0.98, 0.1, -0.92, -0.35);
    cairo_curve_to(cr, -0.86, -0.86, -0.22, -0.98, 0.0, -0.5);
    cairo_curve_to(cr, 0.22, -0.98, 0.86, -0.86, 0.92, -0.35);
    cairo_curve_to(cr, 0.98, 0.1, 0.55, 0.45, 0.0, 0.88);
    cairo_close_path(cr);
    c.paint(fill, ink, lw);
    c.ellipse(-0.5, -0.42, 0.2, 0.13);
    c.fill(kShine);
}

// Two closed shapes share the axis x = 0: the outer flame in fill with an outline, then a smaller
// core in the spark colour without one. The outer left edge has an extra tip at (-0.35, -0.62), so
// the sides are not mirror images.
void Pictogram::flame(Canvas& c, const Color& fill, const Color& ink, double lw) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0.0, -0.98);
    cairo_curve_to(cr, 0.25, -0.5, 0.8, -0.3, 0.72, 0.3);
    cairo_curve_to(cr, 0.66, 0.75, 0.35, 0.95, 0.0, 0.95);
    cairo_curve_to(cr, -0.35, 0.95, -0.7, 0.75, -0.72, 0.3);
    cairo_curve_to(cr, -0.74, -0.15, -0.4, -0.3, -0.35, -0.62);
    cairo_curve_to(cr, -0.1, -0.45, -0.05, -0.7, 0.0, -0.98);
    cairo_close_path(cr);
    c.paint(fill, ink, lw);
    cairo_move_to(cr, 0.0, -0.2);
    cairo_curve_to(cr, 0.15, 0.05, 0.42, 0.2, 0.38, 0.5);
    cairo_curve_to(cr, 0.34, 0.78, 0.15, 0.85, 0.0, 0.85);
    cairo_curve_to(cr, -0.15, 0.85, -0.38, 0.75, -0.38, 0.5);
    cairo_curve_to(cr, -0.38, 0.25, -0.12, 0.1, 0.0, -0.2);
    cairo_close_path(cr);
    c.fill(kSpark);
}

void Pictogram::shoe(Canvas& c, const Color& fill, const Color& ink, double lw) {
    cairo_t* cr = c.cr();
    // Three speed lines at y -0.35, -0.05 and 0.25 end at x -0.62, -0.52 and -0.42. They are drawn
    // before the shoe, so the upper hides the end of the longest.
    for (int i = 0; i < 3; ++i) {
        const double y = -0.35 + 0.3 * i;
        thickLine(c, -0.98, y, -0.62 + 0.1 * i, y, Color{1, 1, 1, 1}, ink, lw * 1.2, lw * 0.5);
    }
    cairo_move_to(cr, -0.5, -0.55);
    cairo_line_to(cr, 0.05, -0.6);
    cairo_curve_to(cr, 0.12, -0.2, 0.35, -0.05, 0.7, 0.05);
    cairo_curve_to(cr, 0.95, 0.12, 0.98, 0.45, 0.85, 0.55);
    cairo_line_to(cr, -0.55, 0.55);
    cairo_close_path(cr);
    c.paint(fill, ink, lw);
    // The sole is painted after the upper and covers its lower edge, which lies at y 0.55 inside
    // the strip from 0.45 to 0.7.
    c.roundRect(-0.6, 0.45, 1.55, 0.25, 0.1);
    c.paint(Color{1, 1, 1, 1}, ink, lw);
    // A wing on the heel says "fast" even in grey.
    cairo_move_to(cr, -0.45, -0.3);
    cairo_curve_to(cr, -0.75, -0.75, -0.35, -0.95, -0.1, -0.85);
    cairo_curve_to(cr, -0.25, -0.65, -0.15, -0.5, -0.2, -0.35);
    cairo_close_path(cr);
    c.paint(Color{1, 1, 1, 1}, ink, lw * 0.8);
}

// The button on top goes first, so the case overlaps its lower part. The white face is a smaller
// circle with the same centre, and a change to that centre must reach both circles and the hands.
void Pictogram::clock(Canvas& c, const Color& fill, const Color& ink, double lw) {
    c.roundRect(-0.22, -1.0, 0.44, 0.25, 0.06);
    c.paint(fill.darker(0.2), ink, lw);
    c.circle(0.0, 0.1, 0.82);
    c.paint(fill, ink, lw);
    c.circle(0.0, 0.1, 0.62);
    c.paint(Color{1, 1, 1, 1}, ink, lw * 0.6);
    // Both hands start at the face centre (0, 0.1). The second move_to begins a new sub-path, so
    // one stroke draws the two without joining their tips.
    cairo_move_to(c.cr(), 0.0, 0.1);
    cairo_line_to(c.cr(), 0.0, -0.35);
    cairo_move_to(c.cr(), 0.0, 0.1);
    cairo_line_to(c.cr(), 0.32, 0.22);
    c.stroke(ink, lw * 1.2);
}

void Pictogram::key(Canvas& c, const Color& fill, const Color& ink, double lw) {
    cairo_t* cr = c.cr();
    // Shaft and teeth are a single outline, which avoids ink lines where the teeth meet the shaft.
    cairo_move_to(cr, -0.15, -0.05);
    cairo_line_to(cr, 0.95, -0.05);
    cairo_line_to(cr, 0.95, 0.22);
    cairo_line_to(cr, 0.8, 0.22);
    cairo_line_to(cr, 0.8, 0.5);
    cairo_line_to(cr, 0.58, 0.5);
    cairo_line_to(cr, 0.58, 0.22);
    cairo_line_to(cr, 0.45, 0.22);
    cairo_line_to(cr, 0.45, 0.42);
    cairo_line_to(cr, 0.25, 0.42);
    cairo_line_to(cr, 0.25, 0.22);
    cairo_line_to(cr, -0.15, 0.22);
    cairo_close_path(cr);
    c.paint(fill, ink, lw);
    // The ring reaches x = -0.48 + 0.46 = -0.02, so it hides the shaft's left edge at -0.15. The
    // hole is a white disc painted on top and not an opening, so the background does not show
    // through it.
    c.circle(-0.48, 0.08, 0.46);
    c.paint(fill, ink, lw);
    c.circle(-0.48, 0.08, 0.18);
    c.paint(Color{1, 1, 1, 1}, ink, lw * 0.7);
}

// The outline is mirrored about x = 0, with the right side drawn downwards and the left side back
// up. The white cross is one twelve-point polygon, so no inner outlines show where its arms meet.
void Pictogram::shield(Canvas& c, const Color& fill, const Color& ink, double lw) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0.0, -0.95);
    cairo_curve_to(cr, 0.35, -0.75, 0.6, -0.72, 0.82, -0.75);
    cairo_curve_to(cr, 0.85, 0.1, 0.6, 0.6, 0.0, 0.97);
    cairo_curve_to(cr, -0.6, 0.6, -0.85, 0.1, -0.82, -0.75);
    cairo_curve_to(cr, -0.6, -0.72, -0.35, -0.75, 0.0, -0.95);
    cairo_close_path(cr);
    c.paint(fill, ink, lw);
    c.polygon({{-0.1, -0.55}, {0.1, -0.55}, {0.1, -0.15}, {0.45, -0.15}, {0.45, 0.05}, {0.1, 0.05},
               {0.1, 0.6}, {-0.1, 0.6}, {-0.1, 0.05}, {-0.45, 0.05}, {-0.45, -0.15}, {-0.1, -0.15}});
    c.paint(Color{1, 1, 1, 1}, ink, lw * 0.5);
}

void Pictogram::boot(Canvas& c, const Color& fill, const Color& ink, double lw) {
    cairo_t* cr = c.cr();
    // Ball and motion arc are drawn before the boot, because the sole reaches x = 0.48 and
    // overlaps the ball, whose left edge is at 0.4. The arc shares the ball's centre and runs from
    // the upper left to just short of straight up.
    c.circle(0.68, 0.5, 0.28);
    c.paint(Color{1, 1, 1, 1}, ink, lw);
    arcPath(c, 0.68, 0.5, 0.5, -2.4, -1.4);
    c.stroke(ink, lw);
    cairo_move_to(cr, -0.55, -0.95);
    cairo_line_to(cr, -0.05, -0.95);
    cairo_line_to(cr, -0.05, 0.05);
    cairo_curve_to(cr, 0.25, 0.1, 0.45, 0.2, 0.42, 0.55);
    cairo_line_to(cr, 0.42, 0.75);
    cairo_line_to(cr, -0.75, 0.75);
    cairo_line_to(cr, -0.7, 0.2);
    cairo_close_path(cr);
    c.paint(fill, ink, lw);
    // Sole and cuff are strips laid over the finished boot shape. Both are a little wider than the
    // part they cover, so its corners do not show.
    c.roundRect(-0.82, 0.62, 1.3, 0.26, 0.08);
    c.paint(fill.darker(0.35), ink, lw);
    c.roundRect(-0.6, -0.98, 0.6, 0.2, 0.06);
    c.paint(fill.lighter(0.3), ink, lw * 0.8);
}

void Pictogram::remote(Canvas& c, const Color& fill, const Color& ink, double lw) {
    // The two arcs are centred on the antenna tip and lie above it. The antenna itself runs down
    // to y = -0.1, past the top of the box at -0.2, so the box painted later hides its end.
    arcPath(c, 0.35, -0.65, 0.25, -2.6, -0.6);
    c.stroke(ink, lw);
    arcPath(c, 0.35, -0.65, 0.45, -2.5, -0.7);
    c.stroke(ink, lw);
    thickLine(c, 0.35, -0.62, 0.35, -0.1, fill.darker(0.3), ink, lw, lw);
    c.circle(0.35, -0.65, 0.1);
    c.paint(kSignal, ink, lw * 0.6);
    c.roundRect(-0.55, -0.2, 1.1, 1.15, 0.18);
    c.paint(fill, ink, lw);
    c.circle(0.0, 0.2, 0.24);
    c.paint(kSignal, ink, lw);
    c.roundRect(-0.32, 0.58, 0.64, 0.16, 0.05);
    c.paint(Color{1, 1, 1, 1}, ink, lw * 0.6);
}

void Pictogram::coin(Canvas& c, const Color& fill, const Color& ink, double lw) {
    c.circle(0.0, 0.0, 0.92);
    c.paint(fill, ink, lw);
    c.circle(0.0, 0.0, 0.68);
    c.stroke(fill.darker(0.35), lw * 0.8);
    // At scale 0.45 the star's points reach 0.98 * 0.45 = 0.44, well inside the ring of 0.68. The
    // line width shrinks as well, so lw * 1.5 comes out at about 0.68 lw. Without the restore the
    // highlight below would be scaled too.
    cairo_save(c.cr());
    cairo_scale(c.cr(), 0.45, 0.45);
    star(c, fill.lighter(0.45), fill.darker(0.45), lw * 1.5);
    cairo_restore(c.cr());
    c.ellipse(-0.4, -0.45, 0.2, 0.12);
    c.fill(kShine);
}

// Each tooth takes four points 11.25 degrees apart, two at radius 0.95 and two at 0.7. The first
// tooth has its top from 5.6 to 16.9 degrees and its gap from 28.1 to 39.4, so the flanks slope.
// Eight teeth make 32 points and close the circle.
void Pictogram::gear(Canvas& c, const Color& fill, const Color& ink, double lw) {
    const int teeth = 8;
    std::vector<Point> outline;
    for (int i = 0; i < teeth * 4; ++i) {
        const double angle = (i + 0.5) * M_PI / (teeth * 2.0);
        const double radius = (i % 4 < 2) ? 0.95 : 0.7;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    c.polygon(outline);
    c.paint(fill, ink, lw);
    c.circle(0.0, 0.0, 0.3);
    c.paint(Color{1, 1, 1, 1}, ink, lw);
}

// Ten points 36 degrees apart alternate between radius 0.98 and 0.42, starting straight up. The
// 0.08 shift centres the star by its height: the top lands at -0.90 and the lower points at 0.98 *
// sin 54 + 0.08 = 0.87. Coin and trophy reuse this shape at a smaller scale.
void Pictogram::star(Canvas& c, const Color& fill, const Color& ink, double lw) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2.0 + i * M_PI / 5.0;
        const double radius = (i % 2 == 0) ? 0.98 : 0.42;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle) + 0.08});
    }
    c.polygon(points);
    c.paint(fill, ink, lw);
}

void Pictogram::trophy(Canvas& c, const Color& fill, const Color& ink, double lw) {
    cairo_t* cr = c.cr();
    // The handles are half circles bulging outwards, the left one from 90 to 270 degrees and the
    // right one from -90 to 90. They are plain ink strokes, and the cup is painted over them.
    arcPath(c, -0.62, -0.4, 0.28, M_PI * 0.5, M_PI * 1.5);
    c.stroke(ink, lw * 2.2);
    arcPath(c, 0.62, -0.4, 0.28, -M_PI * 0.5, M_PI * 0.5);
    c.stroke(ink, lw * 2.2);
    cairo_move_to(cr, -0.65, -0.85);
    cairo_line_to(cr, 0.65, -0.85);
    cairo_curve_to(cr, 0.65, -0.1, 0.35, 0.15, 0.0, 0.2);
    cairo_curve_to(cr, -0.35, 0.15, -0.65, -0.1, -0.65, -0.85);
    cairo_close_path(cr);
    c.paint(fill, ink, lw);
    c.roundRect(-0.12, 0.15, 0.24, 0.4, 0.04);
    c.paint(fill.darker(0.2), ink, lw);
    c.roundRect(-0.55, 0.52, 1.1, 0.36, 0.08);
    c.paint(fill.darker(0.3), ink, lw);
    // Centres a small white star on the cup. At scale 0.28 a width of lw * 2.0 shows as 0.56 lw,
    // thin enough to keep the star readable.
    cairo_save(cr);
    cairo_translate(cr, 0.0, -0.42);
    cairo_scale(cr, 0.28, 0.28);
    star(c, Color{1, 1, 1, 1}, ink, lw * 2.0);
    cairo_restore(cr);
}

void Pictogram::arrowLeft(Canvas& c, const Color& fill, const Color& ink, double lw) {
    c.polygon({{-0.9, 0.0}, {-0.1, -0.75}, {-0.1, -0.32}, {0.85, -0.32}, {0.85, 0.32}, {-0.1, 0.32}, {-0.1, 0.75}});
    c.paint(fill, ink, lw);
}

void Pictogram::cart(Canvas& c, const Color& fill, const Color& ink, double lw) {
    cairo_t* cr = c.cr();
    // The handle and frame are one open ink line. The basket is painted over it, leaving the
    // handle and the lower rail in view.
    cairo_move_to(cr, -0.98, -0.7);
    cairo_line_to(cr, -0.7, -0.7);
    cairo_line_to(cr, -0.45, 0.35);
    cairo_line_to(cr, 0.7, 0.35);
    c.stroke(ink, lw * 1.8);
    c.polygon({{-0.62, -0.45}, {0.92, -0.45}, {0.72, 0.2}, {-0.46, 0.2}});
    c.paint(fill, ink, lw);
    c.circle(-0.3, 0.68, 0.17);
    c.paint(Color{1, 1, 1, 1}, ink, lw);
    c.circle(0.55, 0.68, 0.17);
    c.paint(Color{1, 1, 1, 1}, ink, lw);
}

// The cone is common to both states. When on is false a cross takes the place of the sound waves,
// so the early return must stay before the arcs. The arcs span 0.8 radians, about 46 degrees, to
// either side of straight right, centred on the cone's mouth.
void Pictogram::speaker(Canvas& c, const Color& fill, const Color& ink, double lw, bool on) {
    c.polygon({{-0.85, -0.3}, {-0.45, -0.3}, {0.05, -0.8}, {0.05, 0.8}, {-0.45, 0.3}, {-0.85, 0.3}});
    c.paint(fill, ink, lw);
    if (!on) {
        thickLine(c, 0.3, -0.35, 0.9, 0.35, kSignal, ink, lw * 1.6, lw * 0.6);
        thickLine(c, 0.3, 0.35, 0.9, -0.35, kSignal, ink, lw * 1.6, lw * 0.6);
        return;
    }
    arcPath(c, 0.05, 0.0, 0.4, -0.8, 0.8);
    c.stroke(ink, lw * 1.4);
    arcPath(c, 0.05, 0.0, 0.72, -0.8, 0.8);
    c.stroke(ink, lw * 1.4);
}

// The beam is drawn first, then the stems, then the heads over the stems' lower ends. Unlike
// speaker, the off state keeps the whole symbol and lays the slash on top.
void Pictogram::note(Canvas& c, const Color& fill, const Color& ink, double lw, bool on) {
    c.polygon({{-0.3, -0.75}, {0.75, -0.95}, {0.75, -0.62}, {-0.3, -0.42}});
    c.paint(fill, ink, lw);
    thickLine(c, -0.3, -0.6, -0.3, 0.5, fill, ink, lw * 1.2, lw * 0.6);
    thickLine(c, 0.75, -0.8, 0.75, 0.35, fill, ink, lw * 1.2, lw * 0.6);
    c.ellipse(-0.5, 0.55, 0.3, 0.22);
    c.paint(fill, ink, lw);
    c.ellipse(0.55, 0.4, 0.3, 0.22);
    c.paint(fill, ink, lw);
    if (!on) slash(c, ink, lw);
}

// Runs from corner to corner and must come after the symbol it strikes out. The signal colour is
// fixed, so the bar does not depend on the fill.
void Pictogram::slash(Canvas& c, const Color& ink, double lw) {
    thickLine(c, -0.85, -0.85, 0.85, 0.85, kSignal, ink, lw * 1.6, lw * 0.6);
}

// Two equal bars lie 0.18 to either side of the axis, mirrored about x = 0.
void Pictogram::pause(Canvas& c, const Color& fill, const Color& ink, double lw) {
    c.roundRect(-0.6, -0.75, 0.42, 1.5, 0.1);
    c.paint(fill, ink, lw);
    c.roundRect(0.18, -0.75, 0.42, 1.5, 0.1);
    c.paint(fill, ink, lw);
}

void Pictogram::play(Canvas& c, const Color& fill, const Color& ink, double lw) {
    c.polygon({{-0.55, -0.85}, {0.85, 0.0}, {-0.55, 0.85}});
    c.paint(fill, ink, lw);
}

void Pictogram::replay(Canvas& c, const Color& fill, const Color& ink, double lw) {
    // The arc covers 324 degrees and leaves a 36-degree gap near the top. It is stroked twice: in
    // ink at 0.3 + 2 lw, then in fill at 0.3, which leaves an ink rim of lw on both sides. The
    // angles of the two calls must match.
    arcPath(c, 0.0, 0.05, 0.65, -M_PI * 0.35, M_PI * 1.45);
    c.stroke(ink, lw * 2.0 + 0.3);
    arcPath(c, 0.0, 0.05, 0.65, -M_PI * 0.35, M_PI * 1.45);
    c.stroke(fill, 0.3);
    // The arrowhead covers the start of the arc, at about (0.30, -0.53), and points to the right.
    c.polygon({{0.2, -0.95}, {0.8, -0.55}, {0.2, -0.2}});
    c.paint(fill, ink, lw);
}

void Pictogram::grid(Canvas& c, const Color& fill, const Color& ink, double lw) {
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            // A step of 0.9 with squares of 0.7 leaves a gap of 0.2, so they span -0.8 to -0.1 and
            // 0.1 to 0.8 and the grid is centred.
            c.roundRect(-0.8 + col * 0.9, -0.8 + row * 0.9, 0.7, 0.7, 0.12);
            c.paint(fill, ink, lw);
        }
    }
}

// The dark frame comes first and the slanted leaf on top of it looks half open. The arrow uses the
// spark colour, so it stands out from the door in any fill.
void Pictogram::exitDoor(Canvas& c, const Color& fill, const Color& ink, double lw) {
    c.roundRect(-0.85, -0.9, 0.95, 1.8, 0.08);
    c.paint(fill.darker(0.4), ink, lw);
    c.polygon({{-0.75, -0.8}, {0.0, -0.6}, {0.0, 0.95}, {-0.75, 0.8}});
    c.paint(fill, ink, lw);
    c.polygon({{0.2, -0.14}, {0.55, -0.14}, {0.55, -0.42}, {0.98, 0.0}, {0.55, 0.42}, {0.55, 0.14}, {0.2, 0.14}});
    c.paint(kSpark, ink, lw);
}

// The bar width is fixed at 0.38 and lw sets just the outline. The second bar is drawn over the
// first where they cross.
void Pictogram::cross(Canvas& c, const Color& fill, const Color& ink, double lw) {
    thickLine(c, -0.6, -0.6, 0.6, 0.6, fill, ink, 0.38, lw);
    thickLine(c, -0.6, 0.6, 0.6, -0.6, fill, ink, 0.38, lw);
}

// Both strokes share the point (-0.2, 0.55), which must stay equal in the two calls or the corner
// comes apart.
void Pictogram::check(Canvas& c, const Color& fill, const Color& ink, double lw) {
    thickLine(c, -0.7, 0.0, -0.2, 0.55, fill, ink, 0.36, lw);
    thickLine(c, -0.2, 0.55, 0.75, -0.6, fill, ink, 0.36, lw);
}

// The plus shape is one polygon, so no outline runs between the arms. The four triangles are
// filled with ink and have no outline of their own; their tips stop at 0.78, inside the arms that
// end at 0.9.
void Pictogram::dpad(Canvas& c, const Color& fill, const Color& ink, double lw) {
    c.polygon({{-0.3, -0.9}, {0.3, -0.9}, {0.3, -0.3}, {0.9, -0.3}, {0.9, 0.3}, {0.3, 0.3}, {0.3, 0.9},
               {-0.3, 0.9}, {-0.3, 0.3}, {-0.9, 0.3}, {-0.9, -0.3}, {-0.3, -0.3}});
    c.paint(fill, ink, lw);
    c.polygon({{0.0, -0.78}, {0.16, -0.5}, {-0.16, -0.5}});
    c.fill(ink);
    c.polygon({{0.0, 0.78}, {0.16, 0.5}, {-0.16, 0.5}});
    c.fill(ink);
    c.polygon({{-0.78, 0.0}, {-0.5, 0.16}, {-0.5, -0.16}});
    c.fill(ink);
    c.polygon({{0.78, 0.0}, {0.5, 0.16}, {0.5, -0.16}});
    c.fill(ink);
}

// Base, stick and ball are stacked in that order, so the ball hides the top of the stick. The ball
// has the signal colour, and the fill appears just as darker shades on the base and stick.
void Pictogram::joystick(Canvas& c, const Color& fill, const Color& ink, double lw) {
    c.ellipse(0.0, 0.62, 0.85, 0.3);
    c.paint(fill.darker(0.35), ink, lw);
    thickLine(c, 0.0, 0.55, 0.15, -0.35, fill.darker(0.5), ink, 0.16, lw);
    c.circle(0.18, -0.5, 0.38);
    c.paint(kSignal, ink, lw);
    c.ellipse(0.06, -0.62, 0.12, 0.08);
    c.fill(kShine);
}

void Pictogram::video(Canvas& c, const Color& fill, const Color& ink, double lw) {
    c.roundRect(-0.95, -0.55, 1.35, 1.1, 0.16);
    c.paint(fill, ink, lw);
    // The lens touches the body at x = 0.4, where the body's right edge lies (-0.95 + 1.35).
    c.polygon({{0.4, -0.15}, {0.95, -0.5}, {0.95, 0.5}, {0.4, 0.15}});
    c.paint(fill, ink, lw);
    c.polygon({{-0.5, -0.3}, {0.1, 0.0}, {-0.5, 0.3}});
    c.paint(Color{1, 1, 1, 1}, ink, lw * 0.6);
}

void Pictogram::lock(Canvas& c, const Color& fill, const Color& ink, double lw) {
    // From pi to 2 pi the arc passes over the top. The ink stroke is 2 lw wider than the coloured
    // one, giving a rim of lw on both sides. The legs go down to y = 0, below the body's top at
    // -0.1, so the body painted next hides their ends.
    arcPath(c, 0.0, -0.2, 0.45, M_PI, 2.0 * M_PI);
    cairo_line_to(c.cr(), 0.45, 0.0);
    cairo_move_to(c.cr(), -0.45, 0.0);
    cairo_line_to(c.cr(), -0.45, -0.2);
    c.stroke(ink, 0.22 + 2.0 * lw);
    arcPath(c, 0.0, -0.2, 0.45, M_PI, 2.0 * M_PI);
    c.stroke(fill.lighter(0.4), 0.22);
    c.roundRect(-0.72, -0.1, 1.44, 1.0, 0.16);
    c.paint(fill, ink, lw);
    // The keyhole is a disc and a wedge that overlap, both in plain ink, so they read as one
    // shape.
    c.circle(0.0, 0.28, 0.14);
    c.fill(ink);
    c.polygon({{-0.07, 0.3}, {0.07, 0.3}, {0.1, 0.62}, {-0.1, 0.62}});
    c.fill(ink);
}

void Pictogram::plus(Canvas& c, const Color& fill, const Color& ink, double lw) {
    c.polygon({{-0.22, -0.8}, {0.22, -0.8}, {0.22, -0.22}, {0.8, -0.22}, {0.8, 0.22}, {0.22, 0.22}, {0.22, 0.8},
               {-0.22, 0.8}, {-0.22, 0.22}, {-0.8, 0.22}, {-0.8, -0.22}, {-0.22, -0.22}});
    c.paint(fill, ink, lw);
}

namespace {

// A function-local static is built on the first lookup and then shared, because drawers() makes a
// new map on every call. This also means the table does not depend on the order in which other
// globals are set up.
const std::map<std::string, Drawer>& table() {
    static const std::map<std::string, Drawer> drawersByName = Pictogram::drawers();
    return drawersByName;
}

}  // namespace

// Being a member, this can name the private drawers, which table() cannot do directly. The keys
// are the public names and may differ from the method: "exit" leads to exitDoor.
std::map<std::string, std::function<void(Canvas&, const Color&, const Color&, double)>> Pictogram::drawers() {
    using C = Canvas;
    using K = const Color&;
    // The drawers for speaker and note take an extra on flag that does not fit the common
    // signature, so small lambdas fix it and give each state its own name.
    return {
        {"bomb", &Pictogram::bomb},
        {"heart", &Pictogram::heart},
        {"flame", &Pictogram::flame},
        {"shoe", &Pictogram::shoe},
        {"clock", &Pictogram::clock},
        {"key", &Pictogram::key},
        {"shield", &Pictogram::shield},
        {"boot", &Pictogram::boot},
        {"remote", &Pictogram::remote},
        {"coin", &Pictogram::coin},
        {"gear", &Pictogram::gear},
        {"star", &Pictogram::star},
        {"trophy", &Pictogram::trophy},
        {"arrowLeft", &Pictogram::arrowLeft},
        {"cart", &Pictogram::cart},
        {"speaker", [](C& c, K f, K i, double w) { speaker(c, f, i, w, true); }},
        {"speakerOff", [](C& c, K f, K i, double w) { speaker(c, f, i, w, false); }},
        {"note", [](C& c, K f, K i, double w) { note(c, f, i, w, true); }},
        {"noteOff", [](C& c, K f, K i, double w) { note(c, f, i, w, false); }},
        {"pause", &Pictogram::pause},
        {"play", &Pictogram::play},
        {"replay", &Pictogram::replay},
        {"grid", &Pictogram::grid},
        {"exit", &Pictogram::exitDoor},
        {"cross", &Pictogram::cross},
        {"check", &Pictogram::check},
        {"dpad", &Pictogram::dpad},
        {"joystick", &Pictogram::joystick},
        {"video", &Pictogram::video},
        {"lock", &Pictogram::lock},
        {"plus", &Pictogram::plus},
    };
}

// Names must match exactly, including case: "exit" is known, "exitDoor" and "slash" are not.
bool Pictogram::knows(const std::string& name) { return table().count(name) != 0; }

void Pictogram::draw(Canvas& canvas, const std::string& name, const Color& fill, const Color& ink, double lineWidth) {
    const auto found = table().find(name);
    // The check comes before any drawing, so an unknown name leaves the canvas as it was.
    if (found == table().end()) throw std::invalid_argument("no pictogram called \"" + name + "\"");
    found->second(canvas, fill, ink, lineWidth);
}

}  // namespace assetgen
