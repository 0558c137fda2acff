/*
 * Paints sky, hill and bomb in that order, with every measure a share of the canvas width, so the
 * picture scales as a whole.
 */
#include "tools/assetgen/WebIconPainter.h"

#include "tools/assetgen/Pictogram.h"

namespace assetgen {

namespace {

const Color kSkyTop = Color::parse("#7cc8f8");
const Color kSkyBottom = Color::parse("#4aa0e8");
const Color kHill = Color::parse("#6cc45c");
const Color kBombBody = Color::parse("#2e2a3a");
// Launchers may cut the icon to a circle of this share of its side.
constexpr double kSafeZone = 0.8;

}  // namespace

void WebIconPainter::paint(Canvas& canvas, const PaintJob& /*job*/) const {
    const double side = canvas.width();
    cairo_t* cr = canvas.cr();
    canvas.roundRect(0, 0, side, side, side * 0.18);
    canvas.paintGradient(kSkyTop, kSkyBottom, 0, side, kSkyBottom, 0);
    // The centre lies just below the bottom edge, so only the upper arc shows, peaking at 0.7 of
    // the side.
    canvas.ellipse(side * 0.5, side * 1.02, side * 0.75, side * 0.32);
    canvas.paint(kHill, kInk, side * 0.012);
    cairo_save(cr);
    cairo_translate(cr, side * 0.5, side * 0.52);
    // One pictogram unit becomes 0.36 of the side, about 184 pixels at 512.
    const double scale = side * kSafeZone * 0.45;
    cairo_scale(cr, scale, scale);
    Pictogram::draw(canvas, "bomb", kBombBody, kInk, 0.07);
    cairo_restore(cr);
}

}  // namespace assetgen
