/*
 * Paints one button or control, chosen by the look's "shape" text. Push buttons and level tiles
 * are built on the same glossy face, and symbols go through one helper that scales a pictogram to
 * a radius. Sizes are mostly fractions of the canvas, so one look works at several resolutions.
 * Unknown shapes and arrow directions throw.
 */
#include "tools/assetgen/ButtonPainter.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/FontBook.h"
#include "tools/assetgen/Look.h"
#include "tools/assetgen/Pictogram.h"

namespace assetgen {

namespace {

const Color kWhite{1.0, 1.0, 1.0, 1.0};

void symbolAt(Canvas& c, const std::string& symbol, double cx, double cy, double radius, const Color& fill,
              double line) {
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, cy);
    cairo_scale(c.cr(), radius, radius);
    // The canvas is scaled by the radius, so the line width is divided by it to cancel out: a line
    // of 4.5 at radius 30 is passed as 0.15.
    Pictogram::draw(c, symbol, fill, kInk, line / radius);
    cairo_restore(c.cr());
}

void word(Canvas& c, const FontBook& fonts, const std::string& text, double cx, double cy, double maxWidth,
          double maxSize) {
    double size = maxSize;
    while (size > 8.0 && c.textWidth(fonts, text, size) > maxWidth) size -= 1.0;
    c.text(fonts, text, cx, cy, size, kWhite, kInk, size * 0.16);
}

// The shared body of push buttons: a glossy rounded face with a light rim
// inside a dark outline.
void face(Canvas& c, const Color& color, double radius) {
    const double w = c.width();
    const double h = c.height();
    const double line = std::min(w, h) * 0.045;
    // A stroke is centred on its path, so insetting by a full line keeps the outline on the canvas
    // with half a line to spare.
    c.roundRect(line, line, w - 2.0 * line, h - 2.0 * line, radius);
    c.paintGradient(color.lighter(0.3), color.darker(0.25), line, h - line, kInk, line);
    // The rim lies 1.4 lines further in than the outline, and its radius shrinks by the same
    // amount so that the corners stay concentric. The highlight below does the same with 2.0
    // lines.
    c.roundRect(line * 2.4, line * 2.4, w - 4.8 * line, h - 4.8 * line, radius - line * 1.4);
    c.stroke(Color{1, 1, 1, 0.55}, line * 0.7);
    c.roundRect(line * 3.0, line * 3.0, w - 6.0 * line, (h - 6.0 * line) * 0.42, radius - line * 2.0);
    c.fill(Color{1, 1, 1, 0.18});
}

void pushButton(Canvas& c, const PaintJob& job, bool round) {
    const Color color = Look::color(job.look, "color", "#3a9be8");
    const Color symbolColor = Look::color(job.look, "symbolColor", "#ffffff");
    const std::string symbol = Look::text(job.look, "symbol", "");
    const std::string text = Look::text(job.look, "text", "");
    const double w = c.width();
    const double h = c.height();
    const double line = std::min(w, h) * 0.045;
    // Half the shorter side is more than the inset face can take, and roundRect clamps it, which
    // gives a full circle on a square canvas.
    face(c, color, round ? std::min(w, h) / 2.0 : h * 0.3);
    // Without a word the symbol gets the centre and a larger radius; the layout below is for a
    // word, with or without a symbol to its left.
    if (!symbol.empty() && text.empty()) {
        symbolAt(c, symbol, w / 2.0, h / 2.0, std::min(w, h) * 0.3, symbolColor, line);
        return;
    }
    // A squat button (GO) has little room beside its symbol: a smaller
    // symbol nearer the rim leaves the word room to stay clear of the far end.
    const bool squat = w < 2.0 * h;
    double textLeft = w * 0.1;
    if (!symbol.empty()) {
        symbolAt(c, symbol, h * (squat ? 0.42 : 0.5), h / 2.0, h * (squat ? 0.22 : 0.28), symbolColor, line);
        textLeft = h * (squat ? 0.72 : 0.85);
    }
    if (text.empty()) return;
    // At 150x100 the button is squat: the symbol spans 20 to 64 and the word gets 72 to 128. At
    // 300x100 the symbol spans 22 to 78 and the word gets 85 to 276.
    const double textRight = squat ? w - h * 0.22 : w * 0.92;
    word(c, job.fonts, text, (textLeft + textRight) / 2.0, h / 2.0, textRight - textLeft, h * 0.46);
}

// The arrows of the direction pad: wedges pointing outwards, brighter when lit.
void arrow(Canvas& c, const nlohmann::json& look) {
    const std::string direction = Look::text(look, "direction", "right");
    const bool lit = Look::flag(look, "lit");
    const double w = c.width();
    // Paired by index with the names below. The wedge is drawn pointing right, and since y grows
    // downwards a negative quarter turn points it up.
    const double angles[] = {0.0, -M_PI / 2.0, M_PI, M_PI / 2.0};
    const char* names[] = {"right", "up", "left", "down"};
    double angle = 0.0;
    bool known = false;
    for (int i = 0; i < 4; ++i) {
        if (direction != names[i]) continue;
        angle = angles[i];
        known = true;
    }
    if (!known) throw std::invalid_argument("unknown direction \"" + direction + "\"");
    cairo_save(c.cr());
    // Both offsets use the width, so the arrow is centred only on a square canvas.
    cairo_translate(c.cr(), w / 2.0, w / 2.0);
    cairo_rotate(c.cr(), angle);
    c.polygon({{w * 0.42, 0.0}, {-w * 0.05, -w * 0.38}, {-w * 0.05, -w * 0.16}, {-w * 0.4, -w * 0.16},
               {-w * 0.4, w * 0.16}, {-w * 0.05, w * 0.16}, {-w * 0.05, w * 0.38}});
    const Color fill = lit ? Color::parse("#ffd23f") : Color::parse("#e8eef7");
    c.paint(fill, kInk, w * 0.05);
    cairo_restore(c.cr());
}

void disc(Canvas& c, const Color& fill, const Color& ring, double ringWidth) {
    const double w = c.width();
    // Shrinking by the whole ring width keeps the ring inside: at width 100 with a ring of 3 the
    // radius is 47 and the ring covers 45.5 to 48.5.
    c.circle(w / 2.0, c.height() / 2.0, w / 2.0 - ringWidth);
    c.paint(fill, ring, ringWidth);
}

void marker(Canvas& c, int index, int count) {
    const double w = c.width();
    const double h = c.height();
    // The index counts from 1. With four frames at height 100 the offsets are 0, 10, 0 and -10,
    // positive being down, and the step after the last frame leads back to the first. The lower
    // bound on count prevents division by zero.
    const double bob = std::sin(2.0 * M_PI * (index - 1) / std::max(count, 1)) * h * 0.1;
    const double top = h * 0.12 + bob;
    // The tip moves only 0.4 as far as the top, so the arrow squashes as it sinks and stretches as
    // it rises: at height 100 it is 74, 80 or 86 long.
    c.polygon({{w * 0.5, h * 0.92 + bob * 0.4}, {w * 0.08, top + h * 0.4}, {w * 0.3, top + h * 0.4},
               {w * 0.3, top}, {w * 0.7, top}, {w * 0.7, top + h * 0.4}, {w * 0.92, top + h * 0.4}});
    c.paint(Color::parse("#ffd23f"), kInk, w * 0.08);
}

void levelTile(Canvas& c, const nlohmann::json& look) {
    const std::string state = Look::text(look, "state", "normal");
    Color color = Look::color(look, "color", "#3a9be8");
    if (state == "locked") color = Color::parse("#767b88");
    // Must happen before face(), which derives its gradient from this colour.
    if (state == "selected") color = color.lighter(0.35);
    face(c, color, c.width() * 0.22);
    if (state == "selected") {
        c.roundRect(4, 4, c.width() - 8, c.height() - 8, c.width() * 0.2);
        c.stroke(Color::parse("#ffd23f"), c.width() * 0.06);
    }
    // Any state other than "locked" and "selected" is drawn as a normal tile.
    if (state != "locked") return;
    symbolAt(c, "lock", c.width() / 2.0, c.height() / 2.0, c.width() * 0.28, Color::parse("#ffd23f"), c.width() * 0.04);
}

}  // namespace

void ButtonPainter::paint(Canvas& canvas, const PaintJob& job) const {
    const std::string shape = Look::text(job.look, "shape", "round");
    const double w = canvas.width();
    if (shape == "round" || shape == "pill") {
        pushButton(canvas, job, shape == "round");
    } else if (shape == "arrow") {
        arrow(canvas, job.look);
    } else if (shape == "pad") {
        disc(canvas, Color{0.1, 0.12, 0.2, 0.55}, Color{1, 1, 1, 0.7}, w * 0.03);
        canvas.circle(w / 2.0, w / 2.0, w * 0.12);
        canvas.paint(Color{1, 1, 1, 0.25}, Color{1, 1, 1, 0.6}, w * 0.015);
    } else if (shape == "stick") {
        // Radius 0.46 plus half the 0.05 outline reaches 0.485 of the width, just inside the edge.
        canvas.circle(w / 2.0, w / 2.0, w * 0.46);
        canvas.paintGradient(Color::parse("#ff7a6a"), Color::parse("#b8231a"), 0, w, kInk, w * 0.05);
        canvas.ellipse(w * 0.38, w * 0.32, w * 0.16, w * 0.1);
        canvas.fill(Color{1, 1, 1, 0.55});
    } else if (shape == "base") {
        disc(canvas, Color{0.1, 0.12, 0.2, 0.6}, Color{1, 1, 1, 0.85}, w * 0.03);
        for (int i = 0; i < 4; ++i) {
            const double angle = i * M_PI / 2.0;
            const double x = w / 2.0 + std::cos(angle) * w * 0.38;
            const double y = w / 2.0 + std::sin(angle) * w * 0.38;
            const double dx = std::cos(angle) * w * 0.05;
            const double dy = std::sin(angle) * w * 0.05;
            // The tip points outwards, and the other corners lie back and to either side, using
            // (-dy, dx) as the sideways direction. For i = 0 at width 100 they are (93, 50), (83,
            // 55) and (83, 45).
            canvas.polygon({{x + dx, y + dy}, {x - dy - dx, y + dx - dy}, {x + dy - dx, y - dx - dy}});
            canvas.fill(Color{1, 1, 1, 0.8});
        }
    } else if (shape == "dot") {
        disc(canvas, Look::color(job.look, "color", "#ffffff"), kInk, w * 0.12);
    } else if (shape == "marker") {
        // The only shape that changes with the frame index.
        marker(canvas, job.index, job.count);
    } else if (shape == "box") {
        canvas.roundRect(w * 0.08, w * 0.08, w * 0.84, canvas.height() * 0.84, w * 0.18);
        canvas.paint(Color{1, 1, 1, 0.9}, kInk, w * 0.08);
    } else if (shape == "check") {
        symbolAt(canvas, "check", w / 2.0, canvas.height() / 2.0, w * 0.46, Color::parse("#4fd14f"), w * 0.04);
    } else if (shape == "level") {
        levelTile(canvas, job.look);
    } else {
        throw std::invalid_argument("unknown button shape \"" + shape + "\"");
    }
}

}  // namespace assetgen
