#include "tools/assetgen/AppIconPainter.h"

#include <algorithm>

#include "tools/assetgen/Look.h"
#include "tools/assetgen/Pictogram.h"

namespace assetgen {

namespace {

// The tile is split in thirds: pillars in the four corner cells, corridors
// in the cross between them, as the maze lays its solid tiles.
constexpr double kCell = 1.0 / 3.0;

void pillar(Canvas& c, double x, double y, double side, const Color& stone, double line) {
    c.roundRect(x, y, side, side, side * 0.14);
    c.paintGradient(stone.lighter(0.2), stone.darker(0.15), y, y + side, kInk, line);
    c.roundRect(x + side * 0.16, y + side * 0.16, side * 0.68, side * 0.3, side * 0.08);
    c.fill(stone.lighter(0.35).withAlpha(0.7));
}

// Both arms are one path, so each colour goes down over the whole cross and
// the crossing shows no outline.
void blastCross(Canvas& c, double side, double line) {
    const double middle = side * 0.5;
    const double reach = side * 0.1;
    const double width = side * 0.16;
    const auto cross = [&] {
        cairo_move_to(c.cr(), reach, middle);
        cairo_line_to(c.cr(), side - reach, middle);
        cairo_move_to(c.cr(), middle, reach);
        cairo_line_to(c.cr(), middle, side - reach);
    };
    cross();
    c.stroke(kInk, width + 2.0 * line);
    cross();
    c.stroke(Color::parse("#ff7a1f"), width);
    cross();
    c.stroke(Color::parse("#ffd23f"), width * 0.45);
}

}  // namespace

void AppIconPainter::paint(Canvas& canvas, const PaintJob& job) const {
    const double side = std::min(canvas.width(), canvas.height());
    // Outlines keep at least a pixel and a half so they survive the
    // smallest sizes.
    const double line = std::max(1.5, side * 0.03);
    const Color grass = Look::color(job.look, "grass", "#6cc24a");
    const Color stone = Look::color(job.look, "stone", "#9aa4b8");
    const Color bomb = Look::color(job.look, "bomb", "#34303d");

    canvas.roundRect(line * 0.5, line * 0.5, side - line, side - line, side * 0.2);
    canvas.paintGradient(grass.lighter(0.2), grass.darker(0.2), 0.0, side, kInk, line);

    if (side >= AppIconPainter::kPillarsFromSide) {
        const double inset = side * 0.1;
        const double pillarSide = side * kCell - inset;
        for (const double x : {inset, side - inset - pillarSide}) {
            for (const double y : {inset, side - inset - pillarSide}) pillar(canvas, x, y, pillarSide, stone, line);
        }
    }
    if (side >= AppIconPainter::kBlastFromSide) blastCross(canvas, side, line);

    const double scale = side * (side >= AppIconPainter::kBlastFromSide ? 0.3 : 0.47);
    cairo_save(canvas.cr());
    cairo_translate(canvas.cr(), side * 0.52, side * 0.5);
    cairo_scale(canvas.cr(), scale, scale);
    Pictogram::draw(canvas, "bomb", bomb, kInk, line / scale);
    cairo_restore(canvas.cr());
}

}  // namespace assetgen
