#include "tools/assetgen/BlastPainter.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/Look.h"

namespace assetgen {

namespace {

// Flame layers from the outside in, and how thick and opaque each of the
// four frames is: a flash, the full blast, a flicker, the dying embers.
const Color kLayers[] = {Color::parse("#d8261c"), Color::parse("#ff8a1f"), Color::parse("#ffd84a"),
                         Color::parse("#fffbe0")};
const double kLayerWidth[] = {1.0, 0.78, 0.52, 0.26};
const double kThickness[] = {0.6, 0.95, 0.85, 0.5};
const double kOpacity[] = {1.0, 1.0, 0.92, 0.65};

// One arm of flame from the tile centre towards an edge (dx, dy), either
// reaching it (a band that joins the next piece) or stopping short in a
// rounded tip.
void arm(Canvas& c, double dx, double dy, double thickness, bool reachesEdge, int frame) {
    const double half = c.width() / 2.0;
    const double length = reachesEdge ? half + 1.0 : half * (0.55 + 0.1 * frame);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, half, half);
    cairo_rotate(cr, std::atan2(dy, dx));
    cairo_move_to(cr, 0.0, -thickness / 2.0);
    const int waves = 4;
    for (int i = 1; i <= waves; ++i) {
        const double x = length * i / waves;
        const double wobble = std::sin(i * 2.1 + frame * 1.7) * thickness * 0.08;
        cairo_line_to(cr, x, -thickness / 2.0 + wobble);
    }
    if (reachesEdge) {
        cairo_line_to(cr, length, thickness / 2.0);
    } else {
        cairo_curve_to(cr, length + thickness * 0.7, -thickness / 2.0, length + thickness * 0.7, thickness / 2.0, length,
                       thickness / 2.0);
    }
    for (int i = waves - 1; i >= 0; --i) {
        const double x = length * i / waves;
        const double wobble = std::sin(i * 1.7 + frame * 2.3) * thickness * 0.08;
        cairo_line_to(cr, x, thickness / 2.0 + wobble);
    }
    cairo_close_path(cr);
    cairo_restore(cr);
}

void layer(Canvas& c, const std::string& part, double thickness, int frame) {
    const double half = c.width() / 2.0;
    if (part == "hor" || part == "center") {
        arm(c, -1, 0, thickness, true, frame);
        arm(c, 1, 0, thickness, true, frame);
    }
    if (part == "ver" || part == "center") {
        arm(c, 0, -1, thickness, true, frame);
        arm(c, 0, 1, thickness, true, frame);
    }
    if (part == "center") c.circle(half, half, thickness * 0.75);
    // An end piece comes out of the edge towards its neighbour and burns
    // out towards the far side, where the blast stops.
    if (part == "left" || part == "right") {
        const double out = part == "left" ? -1.0 : 1.0;
        arm(c, out, 0, thickness, false, frame);
        arm(c, -out, 0, thickness, true, frame);
    }
    if (part == "up" || part == "down") {
        const double out = part == "up" ? -1.0 : 1.0;
        arm(c, 0, out, thickness, false, frame);
        arm(c, 0, -out, thickness, true, frame);
    }
}

}  // namespace

void BlastPainter::paint(Canvas& canvas, const PaintJob& job) const {
    const std::string part = Look::text(job.look, "part", "center");
    const bool known = part == "center" || part == "hor" || part == "ver" || part == "left" || part == "right" ||
                       part == "up" || part == "down";
    if (!known) throw std::invalid_argument("unknown blast part \"" + part + "\"");
    const int frame = std::min(std::max(job.index, 1), 4) - 1;
    const double full = canvas.width() * 0.86 * kThickness[frame];
    cairo_push_group(canvas.cr());
    for (int l = 0; l < 4; ++l) {
        layer(canvas, part, full * kLayerWidth[l], frame);
        canvas.fill(kLayers[l]);
    }
    cairo_pop_group_to_source(canvas.cr());
    cairo_paint_with_alpha(canvas.cr(), kOpacity[frame]);
}

}  // namespace assetgen
