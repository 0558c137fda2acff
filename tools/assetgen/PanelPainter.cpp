/*
 * Draws flat interface pieces, choosing the shape by the "style" text of the look.
 * PanelPainter::paint works out a line width from the canvas size, then either draws the piece
 * itself or passes it to panel, statusBar or bar. Sizes are mostly fractions of the canvas, so one
 * style serves many resolutions. Symbols come from Pictogram through symbolAt, which places its
 * unit box on the canvas.
 */
#include "tools/assetgen/PanelPainter.h"

#include <stdexcept>

#include "tools/assetgen/Look.h"
#include "tools/assetgen/Pictogram.h"

namespace assetgen {

namespace {

// Maps the -1 to 1 box of the pictogram to a square of half-width radius around (cx, cy). The
// outline width 0.12 is in box units, so it grows with the symbol: radius 50 gives about 6 pixels.
// The save and restore keep the scale from leaking into later drawing.
void symbolAt(Canvas& c, const std::string& symbol, double cx, double cy, double radius, const Color& fill) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, cy);
    cairo_scale(c.cr(), radius, radius);
    Pictogram::draw(c, symbol, fill, kInk, 0.12);
    cairo_restore(c.cr());
}

// The outer shape is inset by one line width to leave room for its outline. The pale inner rim
// starts three line widths in, with a slightly smaller radius to follow the corner.
void panel(Canvas& c, const Color& color, double radius, double line) {
    const double w = c.width();
    const double h = c.height();
    c.roundRect(line, line, w - 2.0 * line, h - 2.0 * line, radius);
    c.paintGradient(color.lighter(0.15), color.darker(0.15), line, h - line, kInk, line);
    c.roundRect(line * 3.0, line * 3.0, w - 6.0 * line, h - 6.0 * line, radius * 0.8);
    c.stroke(Color{1, 1, 1, 0.45}, line * 0.8);
}

// The status bar: the numbers the game writes on it sit right of the
// pictograms drawn here, and the four ability icons go into the slots.
void statusBar(Canvas& c, const nlohmann::json& look) {
    const double w = c.width();
    const double h = c.height();
    panel(c, Look::color(look, "color", "#fff3c4"), h / 2.0, h * 0.06);
    const struct {
        const char* symbol;
        double x;
        const char* color;
    } marks[] = {{"heart", 0.029, "#ff4f6a"}, {"bomb", 0.158, "#3a3550"}, {"flame", 0.285, "#ff7a1f"},
                 {"shoe", 0.415, "#3a9be8"}, {"clock", 0.866, "#8fd14f"}};
    // The x values are fractions of the width and the extra 0.12 h moves the centre right. On a
    // 1000 by 80 bar the heart is centred at 29 + 9.6 = 38.6 with radius 27.2.
    for (const auto& mark : marks) symbolAt(c, mark.symbol, mark.x * w + h * 0.12, h / 2.0, h * 0.34, Color::parse(mark.color));
    // Here x is the slot centre, as the slot is 0.84 h wide and starts 0.42 h to its left. The
    // closest centres are 0.07 w apart, so the slots stay separate only while the width is more
    // than 12 times the height.
    for (double x : {0.578, 0.648, 0.719, 0.789}) {
        c.roundRect(x * w - h * 0.42, h * 0.1, h * 0.84, h * 0.8, h * 0.18);
        c.fill(Color{0, 0, 0, 0.12});
    }
}

// Draws the empty trough or, when filled is true, the coloured part at full length.
void bar(Canvas& c, const nlohmann::json& look, bool filled) {
    const double w = c.width();
    const double h = c.height();
    if (!filled) {
        c.roundRect(1.5, 1.5, w - 3.0, h - 3.0, h / 2.0);
        c.paint(Look::color(look, "color", "#2a2438"), kInk, 3.0);
        return;
    }
    const double inset = Look::number(look, "inset", 0.0);
    const Color color = Look::color(look, "color", "#4fd14f");
    // The inset comes off both sides: 4 on a 200 by 30 canvas gives a 192 by 22 pill with radius
    // 11.
    c.roundRect(inset, inset, w - 2.0 * inset, h - 2.0 * inset, (h - 2.0 * inset) / 2.0);
    c.paintGradient(color.lighter(0.35), color.darker(0.2), inset, h - inset, kInk, 0.0);
    c.roundRect(inset + h * 0.1, inset + h * 0.08, w - 2.0 * inset - h * 0.2, (h - 2.0 * inset) * 0.3, h * 0.1);
    c.fill(Color{1, 1, 1, 0.35});
}

}  // namespace

void PanelPainter::paint(Canvas& canvas, const PaintJob& job) const {
    const std::string style = Look::text(job.look, "style", "popup");
    const double w = canvas.width();
    const double h = canvas.height();
    // Short sides up to 120 pixels get the minimum of 3; a short side of 400 gets 10.
    const double line = std::max(3.0, std::min(w, h) * 0.025);
    if (style == "popup") {
        panel(canvas, Look::color(job.look, "color", "#fff3c4"), std::min(w, h) * 0.12, line);
    } else if (style == "card") {
        panel(canvas, Look::color(job.look, "color", "#e6f0ff"), w * 0.14, line);
    } else if (style == "selection") {
        // The same outline is stroked twice, wide in ink and then narrower in colour, which leaves
        // an ink rim of 0.7 line on both sides. The middle is not painted.
        canvas.roundRect(line * 1.5, line * 1.5, w - 3.0 * line, h - 3.0 * line, w * 0.14);
        canvas.stroke(kInk, line * 3.4);
        canvas.roundRect(line * 1.5, line * 1.5, w - 3.0 * line, h - 3.0 * line, w * 0.14);
        canvas.stroke(Look::color(job.look, "color", "#ffd23f"), line * 2.0);
    } else if (style == "tag") {
        canvas.roundRect(line, line, w - 2.0 * line, h - 2.0 * line, h * 0.35);
        canvas.paintGradient(Color::parse("#ffb13a"), Color::parse("#d9731a"), 0, h, kInk, line * 1.5);
    } else if (style == "gold") {
        canvas.roundRect(line, line, w - 2.0 * line, h - 2.0 * line, h / 2.0);
        canvas.paint(Color::parse("#2a2438"), kInk, line);
        symbolAt(canvas, "coin", h * 0.55, h / 2.0, h * 0.36, Color::parse("#ffc83d"));
    } else if (style == "hud") {
        statusBar(canvas, job.look);
    } else if (style == "bar" || style == "fill") {
        bar(canvas, job.look, style == "fill");
    } else {
        // PainterSet::draw catches this and reports the message as its error.
        throw std::invalid_argument("unknown panel style \"" + style + "\"");
    }
}

}  // namespace assetgen
