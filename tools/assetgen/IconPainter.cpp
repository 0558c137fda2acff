/*
 * Paints one icon from its look: an optional framed tile, then the symbol, then a veil if the icon
 * is muted. Each layer covers the one before, so the order matters. Corners and line widths follow
 * the canvas width, which keeps the proportions at any size.
 */
#include "tools/assetgen/IconPainter.h"

#include "tools/assetgen/Look.h"
#include "tools/assetgen/Pictogram.h"

namespace assetgen {

void IconPainter::paint(Canvas& canvas, const PaintJob& job) const {
    const std::string symbol = Look::text(job.look, "symbol", "star");
    const bool muted = Look::flag(job.look, "muted");
    Color fill = Look::color(job.look, "color", "#ffffff");
    Color tile = Look::color(job.look, "tile", "#3a7bd5");
    if (muted) {
        fill = fill.grey();
        tile = tile.grey().darker(0.2);
    }
    const double w = canvas.width();
    const double h = canvas.height();
    const double line = w * 0.035;
    double symbolScale = w * 0.46;
    if (!Look::flag(job.look, "bare")) {
        canvas.roundRect(line, line, w - 2.0 * line, h - 2.0 * line, w * 0.2);
        canvas.paintGradient(tile.lighter(0.25), tile.darker(0.2), line, h - line, kInk, line);
        canvas.roundRect(line * 2.5, line * 2.5, w - 5.0 * line, h - 5.0 * line, w * 0.16);
        canvas.stroke(Color{1, 1, 1, muted ? 0.25 : 0.6}, line * 0.7);
        symbolScale = w * 0.33;
    }
    cairo_save(canvas.cr());
    cairo_translate(canvas.cr(), w / 2.0, h / 2.0);
    cairo_scale(canvas.cr(), symbolScale, symbolScale);
    // The width is divided by the scale because cairo multiplies it again: on a tile 100 wide, 3.5
    // / 33 * 1.1 is about 0.117, drawn as 3.85 pixels.
    Pictogram::draw(canvas, symbol, fill, muted ? kInk.withAlpha(0.6) : kInk, line / symbolScale * 1.1);
    cairo_restore(canvas.cr());
    if (!muted) return;
    canvas.roundRect(line, line, w - 2.0 * line, h - 2.0 * line, w * 0.2);
    canvas.fill(Color{0.1, 0.1, 0.15, 0.25});
}

}  // namespace assetgen
