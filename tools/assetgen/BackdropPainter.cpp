/*
 * Paints whole-canvas scenes chosen by the look's "scene" text. Area scenes are built back to
 * front: gradient sky, a feature of the area, then a far and a near ridge in the theme's colours.
 * The page and menu scenes draw on top of that scenery, while the loading screen draws on the dim
 * backdrop. Random shapes take their seeds from constants or the area number, so the seeds do not
 * vary between runs.
 */
#include "tools/assetgen/BackdropPainter.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/Look.h"
#include "tools/assetgen/NoiseSource.h"
#include "tools/assetgen/Pictogram.h"

namespace assetgen {

namespace {

const Color kWhite{1.0, 1.0, 1.0, 1.0};

// Colours are kept as text and parsed each time a scene is painted.
struct Theme {
    const char* name;
    const char* skyTop;
    const char* skyLow;
    const char* far;
    const char* near;
};

// Order matters: area n uses entry n - 1, and the range check in theme() has to match the number
// of entries.
const Theme kThemes[] = {
    {"MEADOW", "#6cc4ff", "#d8f3ff", "#7fcf6a", "#4fae4a"},
    {"DESERT", "#ffb85a", "#fff0c4", "#f2c46f", "#d99a45"},
    {"GLACIER", "#8fd0ff", "#f0faff", "#dff1ff", "#a9d4f0"},
    {"VOLCANO", "#3a1426", "#d2552c", "#5b2a2a", "#2e1a1f"},
    {"CASTLE", "#141a44", "#4f3f94", "#2d2a5e", "#1d1b40"},
};

const Theme& theme(const nlohmann::json& look) {
    // The cast drops the fraction before the check, so 2.9 counts as area 2 while 0.5 becomes 0
    // and is refused.
    const int area = int(Look::number(look, "area", 1));
    if (area < 1 || area > 5) throw std::invalid_argument("area must be 1 to 5");
    return kThemes[area - 1];
}

void sky(Canvas& c, const Theme& t) {
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    // A line width of zero makes paintGradient skip the outline and clear the path, so the ink
    // colour passed here has no effect.
    c.paintGradient(Color::parse(t.skyTop), Color::parse(t.skyLow), 0, c.height(), kInk, 0.0);
}

// A ridge of hills, dunes or peaks across the picture; sharp ridges make
// mountains, soft ones hills.
void ridge(Canvas& c, const Color& color, double baseY, double height, int bumps, bool sharp, std::uint32_t seed) {
    NoiseSource noise(seed);
    const double w = c.width();
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, c.height());
    cairo_line_to(cr, 0, baseY);
    for (int i = 0; i < bumps; ++i) {
        const double x0 = w * i / bumps;
        const double x1 = w * (i + 1) / bumps;
        // Noise from -1 to 1 maps to 0.6 to 1.0 of the height, so bumps differ but none is flat.
        // With baseY 720 and height 180 the peak lies between 612 and 540.
        const double peak = baseY - height * (0.6 + 0.4 * (noise.next() + 1.0) / 2.0);
        if (sharp) {
            cairo_line_to(cr, (x0 + x1) / 2.0, peak);
            cairo_line_to(cr, x1, baseY);
        } else {
            // Both control points sit at the peak, but the curve rises only three quarters of the
            // way to them: with baseY 720 and peak 540 its top is at 585.
            cairo_curve_to(cr, x0 + (x1 - x0) * 0.25, peak, x0 + (x1 - x0) * 0.75, peak, x1, baseY);
        }
    }
    // Going down to the bottom corner before closing makes the fill cover everything below the
    // ridge line.
    cairo_line_to(cr, w, c.height());
    cairo_close_path(cr);
    c.paint(color, kInk.withAlpha(0.5), 3.0);
}

void stars(Canvas& c, std::uint32_t seed, int count, double maxY) {
    NoiseSource noise(seed);
    for (int i = 0; i < count; ++i) {
        // Each star takes three noise values in a fixed order, x, y and then radius; swapping or
        // adding a draw moves every later star.
        const double x = (noise.next() + 1.0) / 2.0 * c.width();
        const double y = (noise.next() + 1.0) / 2.0 * maxY;
        c.circle(x, y, 1.0 + (noise.next() + 1.0));
        c.fill(Color{1, 1, 0.85, 0.8});
    }
}

void scenery(Canvas& c, const nlohmann::json& look) {
    // Throws for an area outside 1 to 5, so the branches below can rely on the range.
    const Theme& t = theme(look);
    const int area = int(Look::number(look, "area", 1));
    const double h = c.height();
    const double w = c.width();
    sky(c, t);
    if (area == 1) {
        c.circle(w * 0.82, h * 0.2, h * 0.08);
        c.paint(Color::parse("#fff37a"), kInk.withAlpha(0.4), 3.0);
    } else if (area == 2) {
        c.circle(w * 0.2, h * 0.22, h * 0.1);
        c.fill(Color::parse("#fff6d0"));
    } else if (area == 4) {
        // The mountain's foot lies at 0.72 of the height, the base line of the far ridge, so the
        // ridge painted later covers its lower edge.
        c.polygon({{w * 0.45, h * 0.72}, {w * 0.58, h * 0.28}, {w * 0.66, h * 0.28}, {w * 0.8, h * 0.72}});
        c.paint(Color::parse("#4a2020"), kInk, 3.0);
        c.polygon({{w * 0.58, h * 0.28}, {w * 0.62, h * 0.4}, {w * 0.66, h * 0.28}});
        c.fill(Color::parse("#ff8a1f"));
    } else if (area == 5) {
        stars(c, 17, 60, h * 0.6);
        c.circle(w * 0.8, h * 0.2, h * 0.09);
        c.fill(Color::parse("#fff6c8"));
        for (int tower = 0; tower < 3; ++tower) {
            const double x = w * (0.15 + 0.12 * tower);
            const double top = h * (0.35 + 0.06 * (tower % 2));
            // The tower is a full canvas height tall and runs off the bottom, so no lower edge
            // shows; the ridges then cover its foot.
            c.roundRect(x, top, w * 0.08, h, 2);
            c.fill(Color::parse("#0f1230"));
            c.polygon({{x - w * 0.01, top}, {x + w * 0.04, top - h * 0.1}, {x + w * 0.09, top}});
            c.fill(Color::parse("#0f1230"));
        }
    }
    const bool sharp = area == 3 || area == 4;
    // The two ridges use different multiples of the area as seeds, 21 and 39 for area 3, so their
    // bumps do not repeat each other.
    ridge(c, Color::parse(t.far), h * 0.72, h * (sharp ? 0.35 : 0.18), sharp ? 5 : 4, sharp, std::uint32_t(area * 7));
    ridge(c, Color::parse(t.near), h * 0.86, h * 0.1, 6, false, std::uint32_t(area * 13));
    // Drawn last and over the full height, so these dots lie in front of the ridges, unlike those
    // of area 5, which lie behind.
    if (area == 3) stars(c, 29, 40, h);
}

void title(Canvas& c, const PaintJob& job, double cy, double size) {
    const std::string words = Look::text(job.look, "title", "BLASTMAZE");
    c.text(job.fonts, words, c.width() / 2.0, cy, size, Color::parse("#ffd23f"), kInk, size * 0.14);
}

void bombMark(Canvas& c, double cx, double cy, double radius) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, cy);
    // One unit now equals the radius, so the line width of 0.07 is a share of the radius and the
    // mark keeps its proportions at any size.
    cairo_scale(c.cr(), radius, radius);
    Pictogram::draw(c, "bomb", Color::parse("#2e2a3a"), kInk, 0.07);
    cairo_restore(c.cr());
}

// The dark backdrop behind popups and the level select: deep blue with a
// faint diagonal weave, so the dimmed screen under a popup still has depth.
void dim(Canvas& c) {
    cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
    c.paintGradient(Color::parse("#1d2147"), Color::parse("#0c0e22"), 0, c.height(), kInk, 0.0);
    // Each line leans right by the full height, so the first must start that far left of the
    // canvas. At height 640 it runs from (-640, 640) to (0, 0); starting at 0 would leave the
    // upper left corner bare.
    for (double x = -c.height(); x < c.width(); x += 40.0) {
        cairo_move_to(c.cr(), x, c.height());
        cairo_line_to(c.cr(), x + c.height(), 0);
        c.stroke(Color{1, 1, 1, 0.05}, 12.0);
    }
}

void page(Canvas& c, const PaintJob& job) {
    scenery(c, job.look);
    c.roundRect(4, 4, c.width() - 8, c.height() - 8, 24);
    c.stroke(kInk, 8.0);
    // Stroking uses up the path, so it is built again. The 3 pixel light line over the 8 pixel
    // dark one leaves 2.5 pixels of dark on either side.
    c.roundRect(4, 4, c.width() - 8, c.height() - 8, 24);
    c.stroke(Color{1, 1, 1, 0.6}, 3.0);
    const std::string name = std::string("AREA ") + std::to_string(int(Look::number(job.look, "area", 1))) + " - " +
                             theme(job.look).name;
    // The level buttons cover the page but for a margin at either side: the
    // area's name runs up the left one.
    cairo_save(c.cr());
    // Moving before turning keeps the 42 pixels horizontal; the other way round the offset would
    // be turned as well.
    cairo_translate(c.cr(), 42.0, c.height() / 2.0);
    cairo_rotate(c.cr(), -M_PI / 2.0);
    c.text(job.fonts, name, 0.0, 0.0, 20.0, kWhite, kInk, 4.0);
    cairo_restore(c.cr());
}

}  // namespace

// The backdrop must come first in each scene because it covers the whole canvas. A scene name that
// matches no branch throws instead of leaving an empty picture.
void BackdropPainter::paint(Canvas& canvas, const PaintJob& job) const {
    const std::string scene = Look::text(job.look, "scene", "");
    const double w = canvas.width();
    const double h = canvas.height();
    if (scene == "area") {
        scenery(canvas, job.look);
    } else if (scene == "page") {
        page(canvas, job);
    } else if (scene == "dim") {
        dim(canvas);
    } else if (scene == "menu") {
        scenery(canvas, job.look);
        bombMark(canvas, w * 0.84, h * 0.62, h * 0.14);
        title(canvas, job, h * 0.16, h * 0.15);
    } else if (scene == "loading") {
        dim(canvas);
        bombMark(canvas, w / 2.0, h * 0.5, h * 0.16);
        title(canvas, job, h * 0.22, h * 0.15);
        canvas.text(job.fonts, "Loading...", w / 2.0, h * 0.72, h * 0.06, kWhite, kInk, 3.0);
    } else {
        throw std::invalid_argument("unknown backdrop \"" + scene + "\"");
    }
}

}  // namespace assetgen
