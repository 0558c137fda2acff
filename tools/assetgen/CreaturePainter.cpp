/*
 * Draws one frame of a creature from its JSON entry. paint looks up the entry, pose turns view and
 * frame index into a set of sizes and positions, and the drawing steps read that pose without
 * changing it. Coordinates are game units with the origin on the ground and y growing downwards,
 * so anything above the ground has a negative y. The order of the steps is the depth order, from
 * the shadow up to the attack effects. An unknown creature, view, body, legs or arms name throws
 * std::invalid_argument.
 */
#include "tools/assetgen/CreaturePainter.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/CreatureDetail.h"
#include "tools/assetgen/Look.h"

namespace assetgen {

namespace {

// Every world sprite is drawn at two pixels per game unit, so the game's
// scale factors all come out at one half and shared frames (the dying puff)
// match every creature.
constexpr double kPixelsPerUnit = 2.0;
constexpr double kLine = 1.6;
const Color kShadow{0.0, 0.0, 0.0, 0.28};

void thick(Canvas& c, double x0, double y0, double x1, double y1, const Color& color, double width) {
    c.outlinedLine(x0, y0, x1, y1, color, width, kInk, kLine);
}

}  // namespace

void CreaturePainter::paint(Canvas& canvas, const PaintJob& job) const {
    const std::string name = Look::text(job.look, "creature", "");
    // The lookup below does not report a missing key, so the name has to be tested first. A job
    // without a creature name reads as empty text and goes through the same test.
    if (!job.creatures.contains(name)) throw std::invalid_argument("unknown creature \"" + name + "\"");
    const nlohmann::json& creature = job.creatures[name];
    const std::string view = Look::text(job.look, "view", "down");
    if (view != "left" && view != "up" && view != "down" && view != "attack") {
        throw std::invalid_argument("view must be left, up, down or attack");
    }
    const CreatureBody b = pose(creature, view, job.index, job.count);
    cairo_t* cr = canvas.cr();
    // The canvas size is in pixels; a canvas 128 pixels wide is 64 units wide.
    const double unitsWide = canvas.width() / kPixelsPerUnit;
    const double unitsHigh = canvas.height() / kPixelsPerUnit;
    // Scaling comes first so that the translation is read in game units. With the default anchorY
    // of 0.16, a canvas 64 units high puts the ground 53.76 units down and leaves 10.24 below it.
    cairo_scale(cr, kPixelsPerUnit, kPixelsPerUnit);
    cairo_translate(cr, unitsWide / 2.0, unitsHigh * (1.0 - Look::number(creature, "anchorY", 0.16)));
    shadow(canvas, creature, b);
    CreatureDetail::behind(canvas, creature, b);
    legs(canvas, creature, b);
    body(canvas, creature, b);
    arms(canvas, creature, b);
    CreatureDetail::face(canvas, creature, b);
    CreatureDetail::onTop(canvas, creature, b);
    CreatureDetail::attack(canvas, creature, b);
}

// Computes every measure the drawing steps share. The order counts: squashes change w and h first,
// then the position follows from them, then the head, and last the face and eyes, whose defaults
// depend on the final head size.
CreatureBody CreaturePainter::pose(const nlohmann::json& creature, const std::string& view, int index, int count) {
    CreatureBody b;
    // Attack frames are drawn from the front, so the drawing steps meet just three views; charge
    // and firing carry the difference.
    b.view = view == "attack" ? "down" : view;
    // Frames count from 1. Four frames give phases of 0, 90, 180 and 270 degrees, stopping one
    // step short of the full circle so that the loop does not show the same pose twice. The max
    // keeps a count of 0 from dividing by zero.
    b.phase = 2.0 * M_PI * (index - 1) / std::max(count, 1);
    b.skin = Look::color(creature, "skin", "#e05a5a");
    b.belly = Look::color(creature, "belly", "#ffe6c8");
    b.accent = Look::color(creature, "accent", "#ffd23f");
    b.feet = Look::color(creature, "feet", "#6b4a3a");
    b.w = Look::number(creature, "bodyW", 36.0);
    b.h = Look::number(creature, "bodyH", 32.0);
    const std::string legKind = Look::text(creature, "legs", "biped");
    const std::string shape = Look::text(creature, "body", "round");
    double lift = Look::number(creature, "lift", 5.0);
    // The absolute sine rises twice per cycle, once for each step of a two-legged walk.
    double bob = std::fabs(std::sin(b.phase)) * Look::number(creature, "bob", 1.5);
    if (legKind == "hop") bob = std::fabs(std::sin(b.phase)) * 7.0;
    const double hover = Look::number(creature, "hover", 0.0);
    // Hovering replaces the walking or hopping bob with a slow float between 0 and 4 units, so the
    // creature never dips below its hover height.
    if (hover > 0.0) bob = 2.0 + 2.0 * std::sin(b.phase);
    if (shape == "blob") {
        // Width is multiplied and height divided by the same factor, which keeps their product
        // constant: at 1.08 a 36 by 32 blob becomes 38.88 by about 29.63. Lift and bob are cleared
        // so that the base rests on the ground unless hover or a firing attack raises it.
        const double squash = 1.0 + 0.08 * std::sin(2.0 * b.phase);
        b.w *= squash;
        b.h /= squash;
        lift = 0.0;
        bob = 0.0;
    }
    // Seen from the front or back, a long body is foreshortened: 36 units become 25.92.
    if (shape == "long" && !b.side()) b.w *= 0.72;
    if (view == "attack") {
        // An attack runs once from 0 to 1 instead of looping. With six frames t is 0, 0.2, 0.4,
        // 0.6, 0.8 and 1, so frames 1 to 3 wind up and frames 4 to 6 fire. A single frame goes
        // straight to firing.
        const double t = count > 1 ? double(index - 1) / (count - 1) : 1.0;
        b.charge = std::min(1.0, t / 0.6);
        b.firing = t >= 0.6;
        // The body crouches as the charge grows and stretches to 1.1 when it fires; frame 3 of 6
        // is pressed to about 0.91 of its height. Dividing the width by the square root makes it
        // change less than the height.
        const double squash = b.firing ? 1.1 : 1.0 - 0.14 * b.charge;
        b.h *= squash;
        b.w /= std::sqrt(squash);
        // Replaces the bob chosen above, so the wind-up stays level and the shot lifts the body by
        // 3 units.
        bob = b.firing ? 3.0 : 0.0;
    }
    // With the default lift of 5 and no bob or hover, bottom is -5 and a body 32 high has its
    // centre at -21.
    b.bottom = -(lift + hover + bob);
    b.y = b.bottom - b.h / 2.0;
    b.x = b.side() ? Look::number(creature, "sideShift", 0.0) : 0.0;
    b.headX = b.x;
    b.headY = b.y;
    b.headW = b.w;
    b.headH = b.h;
    if (shape == "blob") {
        // The blob's curve in body peaks at three quarters of its 1.1 control height, about 0.825
        // of h. The head box is therefore 0.84 of h tall and stands on the base; using the full
        // height would put the face too high.
        b.headY = b.bottom - b.h * 0.42;
        b.headH = b.h * 0.84;
    }
    if (shape == "humanoid") {
        // The head is sized from the body's width, and its top is lined up with the top of the
        // body. A body 30 wide has a head 27 high, centred 13.5 below the top.
        b.headW = b.w * 0.95;
        b.headH = b.w * 0.9;
        b.headY = b.bottom - b.h + b.headH / 2.0;
    }
    // Side views look left, so the face moves a fifth of the head's width that way.
    b.faceX = b.headX + (b.side() ? -b.headW * 0.2 : 0.0);
    b.faceY = b.headY + b.headH * Look::number(creature, "faceY", -0.08);
    // The face belongs on the stem, not the cap: the cap ends 0.45 of h above the bottom, and 0.22
    // is about the middle of what shows. This overrides any faceY in the entry.
    if (shape == "mushroom") b.faceY = b.bottom - b.h * 0.22;
    b.eyeSize = Look::number(creature, "eyeSize", b.headH * 0.15);
    b.eyeSpread = Look::number(creature, "eyeSpread", b.headW * 0.18);
    return b;
}

// Placed at the origin instead of at the body, so it stays on the ground while the creature bobs
// or hovers above it.
void CreaturePainter::shadow(Canvas& c, const nlohmann::json& creature, const CreatureBody& b) {
    const double hover = Look::number(creature, "hover", 0.0);
    const double shrink = hover > 0.0 ? 0.75 : 1.0;
    c.ellipse(0.0, 0.0, b.w * 0.45 * shrink, 3.5 * shrink);
    c.fill(kShadow);
}

void CreaturePainter::legs(Canvas& c, const nlohmann::json& creature, const CreatureBody& b) {
    const std::string kind = Look::text(creature, "legs", "biped");
    if (kind == "biped") {
        // Only this kind passes a length, the gap between ground and body; the other two biped
        // calls pass 0 and get feet without legs.
        biped(c, b, -b.bottom, 5.0);
    } else if (kind == "stubby") {
        biped(c, b, 0.0, 6.5);
    } else if (kind == "hop") {
        biped(c, b, 0.0, 9.0);
    } else if (kind == "six") {
        insectLegs(c, b);
    } else if (kind == "treads") {
        treads(c, b);
    } else if (kind == "tentacles") {
        tentacles(c, b);
    } else if (kind != "none") {
        throw std::invalid_argument("unknown legs \"" + kind + "\"");
    }
}

// Two legs, or just feet when length is 0. From the front the feet take
// turns to lift; from the side they swing past each other.
void CreaturePainter::biped(Canvas& c, const CreatureBody& b, double length, double footWidth) {
    const double s = std::sin(b.phase);
    for (int leg = 0; leg < 2; ++leg) {
        const double sign = leg == 0 ? -1.0 : 1.0;
        double footX = b.x + sign * b.w * 0.22;
        // The sign makes one foot lift while the other is held at the ground by the max, up to 4
        // units in turn.
        double footY = -std::max(0.0, sign * s) * 4.0;
        if (b.side()) {
            footX = b.x + sign * s * 7.0;
            // The cosine is a quarter cycle away from the sine of the swing, so a foot is highest
            // as the two pass and down when they are furthest apart.
            footY = -std::max(0.0, sign * std::cos(b.phase)) * 3.0;
        }
        // The width also selects the kind: stubby (6.5) and hop (9.0) pass 6, so their feet hang
        // halfway between body and ground and rise with the body instead of stepping. Giving the
        // plain biped a foot wider than 6 would stop its steps.
        if (footWidth > 6.0) footY = b.bottom * 0.5;
        const Color shade = (b.side() && leg == 1) ? b.feet.darker(0.25) : b.feet;
        // The length is just a test for whether to draw a leg; the ends come from the pose. The
        // leg starts 2 units inside the body, which is painted later and hides the join.
        if (length > 1.0) thick(c, b.x + sign * b.w * 0.18, b.bottom - 2.0, footX, footY - 2.0, b.skin.darker(0.2), 4.0);
        const double toe = b.side() ? -footWidth * 0.35 : 0.0;
        c.ellipse(footX + toe, footY - 2.0, footWidth, 3.2);
        c.paint(shade, kInk, kLine);
    }
}

void CreaturePainter::insectLegs(Canvas& c, const CreatureBody& b) {
    for (int k = 0; k < 3; ++k) {
        // An offset of 2.1 radians is about a third of a circle, which spreads the three pairs
        // evenly over the cycle.
        const double wave = std::sin(b.phase + k * 2.1) * 3.0;
        if (b.side()) {
            const double x = b.x + (k - 1) * b.w * 0.3;
            thick(c, x, b.y, x - 3.0 + wave, b.bottom + 2.0, b.feet, 2.2);
            thick(c, x - 3.0 + wave, b.bottom + 2.0, x - 5.0 + wave, -1.0, b.feet, 2.2);
            continue;
        }
        for (int sign = -1; sign <= 1; sign += 2) {
            const double y0 = b.y + b.h * (-0.1 + 0.2 * k);
            const double kneeX = b.x + sign * (b.w * 0.5 + 5.0);
            thick(c, b.x + sign * b.w * 0.3, y0, kneeX, y0 - 3.0 + wave * sign, b.feet, 2.2);
            // Multiplying by the sign makes the left and right legs of a pair move in opposition,
            // and the max lets a foot rise but never sink below its resting height.
            thick(c, kneeX, y0 - 3.0 + wave * sign, kneeX + sign * 3.0, -1.0 - std::max(0.0, wave * sign), b.feet, 2.2);
        }
    }
}

void CreaturePainter::treads(Canvas& c, const CreatureBody& b) {
    const double width = b.side() ? b.w * 0.95 : b.w * 0.3;
    // The track reaches 4 units up into the body and ends 1 unit below the ground line. With
    // bottom at -5, top is -9, the height is 10, and the wheel radius is limited to 3.6 so that it
    // fits inside.
    const double top = b.bottom - 4.0;
    const int tracks = b.side() ? 1 : 2;
    for (int t = 0; t < tracks; ++t) {
        const double cx = tracks == 1 ? b.x : b.x + (t == 0 ? -1.0 : 1.0) * b.w * 0.36;
        c.roundRect(cx - width / 2.0, top, width, -top + 1.0, 4.0);
        c.paint(Color::parse("#3d3d46"), kInk, kLine);
        const int wheels = b.side() ? 3 : 1;
        for (int w = 0; w < wheels; ++w) {
            const double wx = cx + (wheels == 1 ? 0.0 : (w - 1) * width * 0.32);
            const double wy = (top + 1.0) / 2.0;
            c.circle(wx, wy, std::min(4.0, -top * 0.4));
            c.paint(Color::parse("#8a8a96"), kInk, kLine * 0.7);
            // The spoke makes two full turns per cycle, so the loop closes without a jump; adding
            // the wheel number keeps the spokes from lining up.
            const double angle = b.phase * 2.0 + w;
            cairo_move_to(c.cr(), wx - 3.0 * std::cos(angle), wy - 3.0 * std::sin(angle));
            cairo_line_to(c.cr(), wx + 3.0 * std::cos(angle), wy + 3.0 * std::sin(angle));
            c.stroke(kInk, 1.0);
        }
    }
}

void CreaturePainter::tentacles(Canvas& c, const CreatureBody& b) {
    const int count = b.side() ? 3 : 5;
    for (int j = 0; j < count; ++j) {
        // Five tentacles start at -0.34, -0.17, 0, 0.17 and 0.34 of the width. The division needs
        // a count of at least 2.
        const double x0 = b.x + (-0.34 + 0.68 * j / (count - 1)) * b.w;
        cairo_move_to(c.cr(), x0, b.bottom - 3.0);
        for (int s = 1; s <= 4; ++s) {
            const double y = b.bottom - 3.0 + s * (-b.bottom) / 4.0 * 0.95;
            // The offsets by j and s send a wave down each tentacle and keep neighbours out of
            // step; from the side the tips also trail up to 3.2 units behind.
            const double x = x0 + std::sin(b.phase + j * 1.3 + s * 0.9) * 2.6 + (b.side() ? s * 0.8 : 0.0);
            cairo_line_to(c.cr(), x, y);
        }
        // The same path is stroked twice, ink 7.2 wide and then colour 4 wide, which leaves 1.6 of
        // ink on each side. The copy belongs to this function and has to be destroyed.
        cairo_path_t* path = cairo_copy_path(c.cr());
        c.stroke(kInk, 4.0 + 2.0 * kLine);
        cairo_append_path(c.cr(), path);
        c.stroke(b.skin.darker(0.12), 4.0);
        cairo_path_destroy(path);
    }
}

// Simple shapes only build a path here and share the gradient, belly patch and highlight at the
// end. Humanoid, ghost, mushroom and flame paint themselves and return early, so bellyPatch has no
// effect on them.
void CreaturePainter::body(Canvas& c, const nlohmann::json& creature, const CreatureBody& b) {
    const std::string shape = Look::text(creature, "body", "round");
    const Color top = b.skin.lighter(0.18);
    const Color low = b.skin.darker(0.12);
    if (shape == "round" || shape == "long" || shape == "wide") {
        c.ellipse(b.x, b.y, b.w / 2.0, b.h / 2.0);
    } else if (shape == "pear") {
        cairo_t* cr = c.cr();
        cairo_move_to(cr, b.x, b.y - b.h / 2.0);
        cairo_curve_to(cr, b.x + b.w * 0.35, b.y - b.h / 2.0, b.x + b.w * 0.55, b.y + b.h * 0.2, b.x + b.w * 0.48, b.y + b.h * 0.4);
        cairo_curve_to(cr, b.x + b.w * 0.4, b.y + b.h * 0.55, b.x - b.w * 0.4, b.y + b.h * 0.55, b.x - b.w * 0.48, b.y + b.h * 0.4);
        cairo_curve_to(cr, b.x - b.w * 0.55, b.y + b.h * 0.2, b.x - b.w * 0.35, b.y - b.h / 2.0, b.x, b.y - b.h / 2.0);
        cairo_close_path(cr);
    } else if (shape == "box") {
        c.roundRect(b.x - b.w / 2.0, b.y - b.h / 2.0, b.w, b.h, std::min(b.w, b.h) * 0.22);
    } else if (shape == "blob") {
        cairo_t* cr = c.cr();
        cairo_move_to(cr, b.x - b.w / 2.0, b.bottom);
        cairo_curve_to(cr, b.x - b.w * 0.55, b.bottom - b.h * 1.1, b.x + b.w * 0.55, b.bottom - b.h * 1.1, b.x + b.w / 2.0, b.bottom);
        cairo_close_path(cr);
    } else if (shape == "humanoid") {
        humanoid(c, b);
        return;
    } else if (shape == "ghost") {
        ghost(c, b);
        return;
    } else if (shape == "mushroom") {
        mushroom(c, b);
        return;
    } else if (shape == "flame") {
        flameBody(c, b);
        return;
    } else {
        throw std::invalid_argument("unknown body \"" + shape + "\"");
    }
    c.paintGradient(top, low, b.y - b.h / 2.0, b.y + b.h / 2.0, kInk, kLine);
    if (!b.back() && Look::flag(creature, "bellyPatch")) {
        c.ellipse(b.x + (b.side() ? -b.w * 0.12 : 0.0), b.y + b.h * 0.18, b.w * (b.side() ? 0.26 : 0.32), b.h * 0.28);
        c.fill(b.belly);
    }
    c.ellipse(b.x - b.w * 0.2, b.y - b.h * 0.28, b.w * 0.14, b.h * 0.08);
    c.fill(Color{1.0, 1.0, 1.0, 0.45});
}

// A torso under a big round head: the body's colour is the clothing, the
// belly colour the skin of the face.
void CreaturePainter::humanoid(Canvas& c, const CreatureBody& b) {
    // The torso starts above the chin, overlapping the head by 0.15 of its height; the head is
    // painted second and covers the join.
    const double torsoTop = b.headY + b.headH * 0.35;
    c.roundRect(b.x - b.w * 0.36, torsoTop, b.w * 0.72, b.bottom - torsoTop + 1.0, 6.0);
    c.paintGradient(b.skin.lighter(0.15), b.skin.darker(0.15), torsoTop, b.bottom, kInk, kLine);
    c.ellipse(b.headX, b.headY, b.headW / 2.0, b.headH / 2.0);
    c.paint(b.back() ? b.accent.darker(0.2) : b.belly, kInk, kLine);
}

void CreaturePainter::ghost(Canvas& c, const CreatureBody& b) {
    cairo_t* cr = c.cr();
    const double left = b.x - b.w / 2.0;
    const double hem = b.bottom + 1.0;
    cairo_move_to(cr, left, hem);
    cairo_line_to(cr, left, b.y);
    // The dome is a half circle of the body's width, so the top of a ghost depends on w and not on
    // h.
    cairo_arc(cr, b.x, b.y, b.w / 2.0, M_PI, 2.0 * M_PI);
    cairo_line_to(cr, left + b.w, hem);
    const int waves = 4;
    // The hem runs back from right to left, ending at the starting corner when i is 1. Each wave
    // dips between 1.5 and 6.5 units, one radian apart, so the hem ripples.
    for (int i = waves; i > 0; --i) {
        const double x1 = left + b.w * (i - 0.5) / waves;
        const double x2 = left + b.w * (i - 1.0) / waves;
        const double dip = 4.0 + 2.5 * std::sin(b.phase + i);
        cairo_curve_to(cr, x1 + 2.0, hem + dip, x1 - 2.0, hem + dip, x2, hem);
    }
    cairo_close_path(cr);
    c.paintGradient(b.skin.lighter(0.25), b.skin.darker(0.1), b.y - b.w / 2.0, hem, kInk, kLine);
}

void CreaturePainter::mushroom(Canvas& c, const CreatureBody& b) {
    const double capBottom = b.y + b.h * 0.05;
    // The stem starts 4 units above the cap's edge, and the cap painted over it hides the top.
    c.roundRect(b.x - b.w * 0.3, capBottom - 4.0, b.w * 0.6, b.bottom - capBottom + 4.0, 7.0);
    c.paint(b.belly, kInk, kLine);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, b.x - b.w / 2.0 - 3.0, capBottom);
    cairo_curve_to(cr, b.x - b.w * 0.6, b.y - b.h * 0.75, b.x + b.w * 0.6, b.y - b.h * 0.75, b.x + b.w / 2.0 + 3.0, capBottom);
    cairo_close_path(cr);
    c.paintGradient(b.skin.lighter(0.2), b.skin.darker(0.1), b.y - b.h / 2.0, capBottom, kInk, kLine);
}

void CreaturePainter::flameBody(Canvas& c, const CreatureBody& b) {
    cairo_t* cr = c.cr();
    const double flicker = std::sin(b.phase * 2.0) * 3.0;
    const double tipY = b.y - b.h * 0.75;
    cairo_move_to(cr, b.x + flicker, tipY);
    cairo_curve_to(cr, b.x + b.w * 0.2, b.y - b.h * 0.35, b.x + b.w * 0.6, b.y, b.x + b.w * 0.45, b.y + b.h * 0.3);
    cairo_curve_to(cr, b.x + b.w * 0.3, b.bottom + 2.0, b.x - b.w * 0.3, b.bottom + 2.0, b.x - b.w * 0.45, b.y + b.h * 0.3);
    // Here flicker is subtracted, so the notch beside the tip sways against it; the last curve
    // must end at the exact starting point to close the outline.
    cairo_curve_to(cr, b.x - b.w * 0.6, b.y, b.x - b.w * 0.3, b.y - b.h * 0.3, b.x - b.w * 0.1 - flicker, b.y - b.h * 0.5);
    cairo_curve_to(cr, b.x - b.w * 0.05, b.y - b.h * 0.55, b.x, tipY + 6.0, b.x + flicker, tipY);
    cairo_close_path(cr);
    c.paintGradient(b.accent, b.skin, tipY, b.bottom, kInk, kLine);
    c.ellipse(b.x, b.y + b.h * 0.15, b.w * 0.26, b.h * 0.26);
    c.fill(b.belly.withAlpha(0.8));
}

void CreaturePainter::arms(Canvas& c, const nlohmann::json& creature, const CreatureBody& b) {
    const std::string kind = Look::text(creature, "arms", "none");
    const double swing = std::sin(b.phase) * 2.5;
    if (kind == "none" || kind == "wings") return;
    if (kind == "claws") {
        claws(c, b);
        return;
    }
    const bool fists = kind == "fists";
    const bool bones = kind == "bones";
    if (!fists && !bones && kind != "stubs") throw std::invalid_argument("unknown arms \"" + kind + "\"");
    const double size = fists ? 7.5 : 4.2;
    const Color color = fists ? b.skin.darker(0.1) : (bones ? b.belly : b.skin);
    const double shoulderY = b.y + b.h * 0.05;
    if (b.side()) {
        // From the side one hand stands for both, swinging up to 4 units either way around a point
        // just ahead of the body's centre.
        const double handX = b.x - 2.0 + swing * 1.6;
        if (bones) thick(c, b.x, shoulderY - 3.0, handX, shoulderY + 7.0, color, 2.0);
        c.ellipse(handX, shoulderY + 7.0, size, size * 1.05);
        c.paint(color, kInk, kLine);
        return;
    }
    for (int sign = -1; sign <= 1; sign += 2) {
        const double handX = b.x + sign * (b.w / 2.0 + size * 0.5);
        // Swing has the opposite effect on each side, so one hand rises as the other falls.
        const double handY = shoulderY + 6.0 - sign * swing;
        if (bones) thick(c, b.x + sign * b.w * 0.3, shoulderY - 3.0, handX, handY, color, 2.0);
        c.ellipse(handX, handY, size, size * 1.05);
        c.paint(color, kInk, kLine);
    }
}

// Pincers that open and close as the creature walks.
void CreaturePainter::claws(Canvas& c, const CreatureBody& b) {
    const double open = 0.25 + 0.35 * std::fabs(std::sin(b.phase));
    const int count = b.side() ? 1 : 2;
    for (int k = 0; k < count; ++k) {
        const double sign = b.side() ? -1.0 : (k == 0 ? -1.0 : 1.0);
        const double cx = b.x + sign * (b.w / 2.0 + 6.0);
        const double cy = b.y - b.h * 0.35;
        thick(c, b.x + sign * b.w * 0.35, b.y, cx, cy + 4.0, b.skin.darker(0.1), 3.0);
        cairo_t* cr = c.cr();
        // Starts a fresh subpath, so that cairo does not join the arc to a point left over from
        // earlier drawing.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, 7.0, -M_PI / 2.0 - open * 1.5, M_PI * 1.5 - open);
        cairo_line_to(cr, cx, cy);
        cairo_close_path(cr);
        c.paint(b.skin, kInk, kLine);
    }
}

}  // namespace assetgen
