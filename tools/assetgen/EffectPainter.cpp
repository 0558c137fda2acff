/*
 * Paints one frame of an effect, in pixels around the canvas centre, with nearly all sizes taken
 * from the canvas width. paint turns the frame's place in its group into a time t from 0 to 1 and
 * passes it to the function for the requested kind; bullets alone ignore it. No state is carried
 * from frame to frame, so the frames can be painted in any order.
 */
#include "tools/assetgen/EffectPainter.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/Look.h"
#include "tools/assetgen/NoiseSource.h"

namespace assetgen {

namespace {

constexpr double kLine = 3.0;
const Color kWhite{1.0, 1.0, 1.0, 1.0};

// Frames count from 1, so five frames give 0, 0.25, 0.5, 0.75 and 1. A single frame gets 1, the
// end state, which also avoids dividing by zero.
double progress(const PaintJob& job) { return job.count > 1 ? double(job.index - 1) / (job.count - 1) : 1.0; }

// Builds only the path, and the caller has to paint it. Corners alternate between the two radii: 5
// points make 10 corners, 36 degrees apart. The turn is in radians.
void starShape(Canvas& c, double cx, double cy, double outer, double inner, int points, double turn) {
    std::vector<Point> star;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = turn + i * M_PI / points;
        const double radius = (i % 2 == 0) ? outer : inner;
        star.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    c.polygon(star);
}

// A white flash, then a ring of smoke puffs that spreads, shrinks and fades
// while a few stars spin away.
void dying(Canvas& c, double t) {
    const double cx = c.width() / 2.0;
    const double cy = c.height() / 2.0;
    const double size = c.width() / 2.0;
    // With six frames t is 0, 0.2 and so on, so just the first is a flash, because 0.2 itself
    // already belongs to the smoke.
    if (t < 0.2) {
        starShape(c, cx, cy, size * (0.35 + 2.5 * t), size * (0.15 + t), 8, t * 3.0);
        c.paint(kWhite, Color::parse("#ffd23f"), kLine);
        return;
    }
    // Stretches the remaining time back to 0 to 1. Opacity then falls from 1 to 0.15, so the last
    // frame is faint but not empty.
    const double spread = (t - 0.2) / 0.8;
    const double alpha = 1.0 - spread * 0.85;
    for (int i = 0; i < 7; ++i) {
        const double angle = i * 2.0 * M_PI / 7.0 + spread;
        const double radius = size * (0.15 + 0.5 * spread);
        const double puff = size * (0.32 - 0.18 * spread);
        c.circle(cx + radius * std::cos(angle), cy + radius * std::sin(angle) * 0.8, puff);
        c.paint(Color{0.93, 0.93, 0.97, alpha}, kInk.withAlpha(alpha * 0.7), 2.0);
    }
    for (int i = 0; i < 3; ++i) {
        // Subtracting the spread turns the stars against the direction of the puffs.
        const double angle = i * 2.0 * M_PI / 3.0 - spread * 2.0;
        const double radius = size * (0.3 + 0.6 * spread);
        starShape(c, cx + radius * std::cos(angle), cy + radius * std::sin(angle), size * 0.14, size * 0.06, 5, spread * 4);
        c.paint(Color::parse("#ffd23f").withAlpha(alpha), kInk.withAlpha(alpha), 1.5);
    }
}

void glowBall(Canvas& c, double cx, double cy, double radius, const Color& color) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, radius * 0.2, cx, cy, radius * 1.8);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, color.r, color.g, color.b, 0.7);
    // The colour reaches zero opacity exactly at the radius of the filled circle, so the glow has
    // no visible rim.
    cairo_pattern_add_color_stop_rgba(glow, 1.0, color.r, color.g, color.b, 0.0);
    cairo_set_source(c.cr(), glow);
    cairo_arc(c.cr(), cx, cy, radius * 1.8, 0.0, 2.0 * M_PI);
    cairo_fill(c.cr());
    // The context keeps its own reference to the pattern, so ours must be released here or it
    // would leak.
    cairo_pattern_destroy(glow);
}

// Bullets fly in all four directions without turning, so every shape is
// symmetric about its centre.
void bullet(Canvas& c, const nlohmann::json& look) {
    const Color color = Look::color(look, "color", "#9bff5a");
    const std::string style = Look::text(look, "style", "orb");
    const double cx = c.width() / 2.0;
    const double cy = c.height() / 2.0;
    // The small radius leaves room for the glow, which reaches 1.4 times 1.8 times r. On a canvas
    // 100 wide, r is 16 and the glow ends at 40.32, inside the half width of 50.
    const double r = c.width() * 0.16;
    glowBall(c, cx, cy, r * 1.4, color);
    if (style == "orb") {
        c.circle(cx, cy, r);
        c.paintGradient(color.lighter(0.5), color.darker(0.2), cy - r, cy + r, kInk, kLine);
    } else if (style == "shell") {
        c.circle(cx, cy, r);
        c.paintGradient(Color::parse("#d0d4dc"), Color::parse("#5b6070"), cy - r, cy + r, kInk, kLine);
        c.circle(cx, cy, r * 0.45);
        c.fill(color);
    } else if (style == "fireball") {
        starShape(c, cx, cy, r * 1.3, r * 0.8, 9, 0.2);
        c.paint(color, kInk, kLine);
        c.circle(cx, cy, r * 0.6);
        c.fill(Color::parse("#fff3a0"));
    } else if (style == "rune") {
        c.circle(cx, cy, r);
        c.paint(color.darker(0.3), kInk, kLine);
        // An eighth of a turn puts the four points on the diagonals.
        starShape(c, cx, cy, r * 0.85, r * 0.35, 4, M_PI / 4.0);
        c.fill(kWhite);
    } else if (style == "spike") {
        starShape(c, cx, cy, r * 1.4, r * 0.5, 6, 0.0);
        c.paint(color, kInk, kLine);
        c.circle(cx, cy, r * 0.4);
        c.fill(kInk);
    } else {
        throw std::invalid_argument("unknown bullet style \"" + style + "\"");
    }
    c.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18);
    c.fill(Color{1, 1, 1, 0.7});
}

void burst(Canvas& c, const nlohmann::json& look, double t) {
    const Color color = Look::color(look, "color", "#9bff5a");
    const double cx = c.width() / 2.0;
    const double cy = c.height() / 2.0;
    const double size = c.width() * 0.46;
    const double alpha = 1.0 - t * 0.9;
    glowBall(c, cx, cy, size * (0.3 + 0.4 * t), color.withAlpha(alpha));
    // The star grows from 0.35 to 0.95 of size, which is at most 0.437 of the canvas width, so its
    // points stay inside a square canvas.
    starShape(c, cx, cy, size * (0.35 + 0.6 * t), size * (0.2 + 0.35 * t), 8, t * 2.0);
    c.paint(color.lighter(0.3).withAlpha(alpha), kInk.withAlpha(alpha), 2.5);
    // The last factor closes the white core: its radius is 0.18 of size at the start, 0.14 halfway
    // and 0 at the end.
    c.circle(cx, cy, size * (0.18 + 0.2 * t) * (1.0 - t));
    c.fill(Color{1, 1, 1, alpha});
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4.0 + 0.3;
        const double radius = size * (0.3 + 0.65 * t);
        // The extra pixel keeps the sparks visible until the end, when the rest of their radius
        // has shrunk to 0.
        c.circle(cx + radius * std::cos(angle), cy + radius * std::sin(angle), size * 0.07 * (1.0 - t) + 1.0);
        c.fill(color.withAlpha(alpha));
    }
}

// Splinters fly out and tumble while a cloud of dust swells and clears.
void tileBreak(Canvas& c, const nlohmann::json& look, double t) {
    const Color color = Look::color(look, "color", "#c98a4b");
    const double cx = c.width() / 2.0;
    const double cy = c.height() / 2.0;
    const double alpha = 1.0 - t * 0.8;
    for (int i = 0; i < 5; ++i) {
        const double angle = i * 2.0 * M_PI / 5.0;
        const double radius = c.width() * (0.1 + 0.22 * t);
        c.circle(cx + radius * std::cos(angle), cy + radius * std::sin(angle), c.width() * (0.2 + 0.08 * t));
        c.fill(Color{0.85, 0.8, 0.72, 0.6 * alpha});
    }
    // Built anew with the same number for each frame and asked once per splinter in a fixed order.
    // A splinter needs the same angle in every frame, or it would jump about instead of flying
    // straight.
    NoiseSource noise(3);
    for (int i = 0; i < 7; ++i) {
        const double angle = i * 2.0 * M_PI / 7.0 + noise.next() * 0.3;
        const double radius = c.width() * (0.12 + 0.5 * t);
        const double x = cx + radius * std::cos(angle);
        // The squared term acts as gravity: the fall is 5 pixels at half time and 20 at the end,
        // whatever the canvas size.
        const double y = cy + radius * std::sin(angle) + t * t * 20.0;
        // Save and restore keep each splinter's shift and rotation from adding to those of the
        // next.
        cairo_save(c.cr());
        cairo_translate(c.cr(), x, y);
        cairo_rotate(c.cr(), t * 6.0 + i);
        // Half the splinter's length, so on a canvas 100 wide a piece starts at 24 by 12 and
        // shrinks to 60 percent of that.
        const double piece = c.width() * 0.12 * (1.0 - 0.4 * t);
        c.roundRect(-piece, -piece * 0.5, piece * 2.0, piece, 2.0);
        c.paint(color.withAlpha(alpha), kInk.withAlpha(alpha), 2.0);
        cairo_restore(c.cr());
    }
}

}  // namespace

void EffectPainter::paint(Canvas& canvas, const PaintJob& job) const {
    // A missing kind reads as empty text and ends in the exception below.
    const std::string kind = Look::text(job.look, "kind", "");
    const double t = progress(job);
    if (kind == "dying") {
        dying(canvas, t);
    } else if (kind == "bullet") {
        bullet(canvas, job.look);
    } else if (kind == "burst") {
        burst(canvas, job.look, t);
    } else if (kind == "tileBreak") {
        tileBreak(canvas, job.look, t);
    } else {
        throw std::invalid_argument("unknown effect \"" + kind + "\"");
    }
}

}  // namespace assetgen
