/*
 * Draws the parts that set one creature apart from another, as named in its JSON description,
 * around a body already measured out in CreatureBody. The work is split into passes, behind(),
 * face() and onTop(), and the tail, shell and staff change pass with the view, because what is
 * drawn later covers what came before. attack() adds the weapon effect at the point muzzle()
 * picks. The parts share the canvas and its current path: each builds a path, and a Canvas call
 * consumes it. The side view faces left, and moving parts take their motion from the walk phase.
 */
#include "tools/assetgen/CreatureDetail.h"

#include <cmath>
#include <stdexcept>

#include "tools/assetgen/Look.h"
#include "tools/assetgen/Painter.h"

namespace assetgen {

namespace {

constexpr double kLine = 1.6;
const Color kWhite{1.0, 1.0, 1.0, 1.0};
const Color kMouth = Color::parse("#7a1f2b");
const Color kGold = Color::parse("#ffc83d");

void line(Canvas& c, double x0, double y0, double x1, double y1, const Color& color, double width) {
    c.outlinedLine(x0, y0, x1, y1, color, width, kInk, kLine);
}

// y grows downwards, so the top edge is the smaller value: headY -40 with headH 20 gives -50.
double headTop(const CreatureBody& b) { return b.headY - b.headH / 2.0; }

}  // namespace

void CreatureDetail::behind(Canvas& c, const nlohmann::json& creature, const CreatureBody& b) {
    if (Look::text(creature, "arms", "none") == "wings") wings(c, b);
    // Seen from behind, the tail is the part nearest the viewer, so face() draws it in that view.
    // The shell is split the other way: just its front view belongs in this pass.
    if (Look::has(creature, "extras", "tail") && !b.back()) tail(c, b);
    if (Look::has(creature, "extras", "shell") && b.front()) shell(c, b);
    if (Look::has(creature, "extras", "string")) {
        // The string hangs from the body almost to the ground at y 0: with bottom at -40 its
        // joints lie at -31, -21, -11 and -1. Adding s to the phase makes them sway one after
        // another, like a wave.
        cairo_move_to(c.cr(), b.x, b.bottom);
        for (int s = 1; s <= 4; ++s) {
            cairo_line_to(c.cr(), b.x + std::sin(b.phase + s) * 2.0, b.bottom * (1.0 - s / 4.0) - 1.0);
        }
        c.stroke(kInk, 1.2);
    }
    // The side view has the staff in front of the body, so onTop() draws it there.
    if (Look::has(creature, "extras", "staff") && !b.side()) staff(c, b);
}

// Works from the body surface outwards, so that later parts cover earlier ones: clothing and
// markings first, then snout, cheeks, mouth, eyes and goggles.
void CreatureDetail::face(Canvas& c, const nlohmann::json& creature, const CreatureBody& b) {
    if (Look::has(creature, "extras", "overalls")) overalls(c, b);
    if (Look::has(creature, "extras", "ribs")) ribs(c, b);
    if (Look::has(creature, "extras", "dots")) dots(c, b, kWhite, b.headW * 0.1);
    if (Look::has(creature, "extras", "moss")) dots(c, b, Color::parse("#5fbf4a"), b.headW * 0.09);
    if (Look::has(creature, "extras", "shell") && !b.front()) shell(c, b);
    if (Look::has(creature, "extras", "tail") && b.back()) tail(c, b);
    // Facial features end here for the back view. An unknown mouth name therefore throws only when
    // the creature is drawn from the front or the side.
    if (b.back()) return;
    if (Look::has(creature, "extras", "snout")) snout(c, b);
    const std::string eyeKind = Look::text(creature, "eyes", "pair");
    if (Look::has(creature, "extras", "cheeks")) {
        // The side view shows one cheek, and a spread of 0 centres it on the face. The trailing cc
        // in the colour is an alpha of 204 / 255 = 0.8, so some skin shows through.
        const double spread = b.side() ? 0.0 : b.eyeSpread * 1.5;
        c.ellipse(b.faceX - spread, b.faceY + b.eyeSize * 1.3, b.eyeSize * 0.7, b.eyeSize * 0.4);
        c.fill(Color::parse("#ff7fa8cc"));
        if (!b.side()) {
            c.ellipse(b.faceX + spread, b.faceY + b.eyeSize * 1.3, b.eyeSize * 0.7, b.eyeSize * 0.4);
            c.fill(Color::parse("#ff7fa8cc"));
        }
    }
    mouth(c, Look::text(creature, "mouth", "smile"), b);
    eyes(c, eyeKind, b);
    if (Look::has(creature, "extras", "goggles")) {
        const double r = b.eyeSize * 1.45;
        // Starting at 1 in the side view leaves a single ring; from the front, k picks the left
        // and then the right one, on the same centres as a pair of eyes.
        for (int k = b.side() ? 1 : 0; k < 2; ++k) {
            const double x = b.side() ? b.faceX - b.eyeSpread * 0.4 : b.faceX + (k == 0 ? -1 : 1) * b.eyeSpread;
            c.circle(x, b.faceY, r);
            c.stroke(b.accent, 2.2);
        }
    }
}

// Horns and ears come before helmet, hood and hats, so that headgear covers their roots. Stalk
// eyes are drawn here because eyes() skips that kind and face() stops early in the back view,
// where the stalks still have to show.
void CreatureDetail::onTop(Canvas& c, const nlohmann::json& creature, const CreatureBody& b) {
    if (Look::has(creature, "extras", "horns")) horns(c, b);
    if (Look::has(creature, "extras", "horn")) rhinoHorn(c, b);
    if (Look::has(creature, "extras", "earsLong")) ears(c, b, false);
    if (Look::has(creature, "extras", "earsPointed")) ears(c, b, true);
    if (Look::has(creature, "extras", "antenna")) antenna(c, b, false);
    if (Look::has(creature, "extras", "antennae")) antenna(c, b, true);
    if (Look::text(creature, "eyes", "pair") == "stalk") stalkEyes(c, b);
    if (Look::has(creature, "extras", "spikes")) spikes(c, b);
    if (Look::has(creature, "extras", "fins")) fins(c, b);
    if (Look::has(creature, "extras", "helmet")) helmet(c, b);
    if (Look::has(creature, "extras", "hood")) hood(c, b);
    if (Look::has(creature, "extras", "hardhat")) hardhat(c, b);
    if (Look::has(creature, "extras", "crown")) crown(c, b);
    if (Look::has(creature, "extras", "drill")) drill(c, b);
    if (Look::has(creature, "extras", "cannon")) cannon(c, b);
    if (Look::has(creature, "extras", "staff") && b.side()) staff(c, b);
}

// The wind-up gathers a growing glow at the weapon; the release throws out
// a bright star where the bullet leaves.
void CreatureDetail::attack(Canvas& c, const nlohmann::json& creature, const CreatureBody& b) {
    // Firing wins over charge: with it set, the star is drawn even at charge 0 and the rings are
    // left out.
    if (b.charge <= 0.0 && !b.firing) return;
    const Color glow = Look::color(creature, "attackColor", "#fff06a");
    const Point at = muzzle(creature, b);
    if (!b.firing) {
        // The largest disc goes first and the smaller ones stack on it, so the glow is densest in
        // the centre. At full charge the radii are 13, 8.7 and 4.3 with an alpha of 0.45 each,
        // which builds up to about 0.83 in the middle.
        for (int ring = 3; ring >= 1; --ring) {
            c.circle(at.x, at.y, (4.0 + 9.0 * b.charge) * ring / 3.0);
            c.fill(glow.withAlpha(0.25 + 0.2 * b.charge));
        }
        return;
    }
    std::vector<Point> burst;
    // Sixteen corners, 22.5 degrees apart, alternate between radius 20 and 8, which gives a star
    // with eight points.
    for (int i = 0; i < 16; ++i) {
        const double angle = i * M_PI / 8.0;
        const double radius = (i % 2 == 0) ? 20.0 : 8.0;
        burst.push_back({at.x + radius * std::cos(angle), at.y + radius * std::sin(angle)});
    }
    c.polygon(burst);
    c.paint(glow, kInk, kLine);
    c.circle(at.x, at.y, 6.0);
    c.fill(kWhite);
}

// The first match wins, so a creature with both a cannon and a crown fires from the cannon. With
// none of the three extras, the point lies below the eyes, near the mouth.
Point CreatureDetail::muzzle(const nlohmann::json& creature, const CreatureBody& b) {
    if (Look::has(creature, "extras", "cannon")) return {b.x, headTop(b) - 2.0};
    if (Look::has(creature, "extras", "staff")) return {b.x + b.w / 2.0 + 5.0, headTop(b) - 8.0};
    if (Look::has(creature, "extras", "crown")) return {b.x, headTop(b) - 14.0};
    return {b.faceX, b.faceY + b.eyeSize * 2.2};
}

void CreatureDetail::wings(Canvas& c, const CreatureBody& b) {
    // Doubling the phase makes the wings beat twice while parts driven by the plain phase sway
    // once.
    const double flap = std::sin(b.phase * 2.0);
    const int count = b.side() ? 1 : 2;
    for (int k = 0; k < count; ++k) {
        const double sign = b.side() ? 1.0 : (k == 0 ? -1.0 : 1.0);
        const double rootX = b.x + sign * b.w * 0.25;
        const double rootY = b.y - b.h * 0.1;
        const double span = b.w * 0.55 + 8.0;
        // The tip moves between 1 and 19 units above the root, so the wing does not droop below
        // its joint.
        const double tipY = rootY - 10.0 - flap * 9.0;
        std::vector<Point> wing = {{rootX, rootY - 5.0}, {rootX + sign * span, tipY}};
        // The lower edge runs back from tip to root in four points. Odd steps hang 5 units lower,
        // which makes the edge scalloped, and the last term raises it by 1.5 per step towards the
        // root.
        for (int s = 3; s >= 0; --s) {
            const double x = rootX + sign * span * s / 3.0;
            wing.push_back({x, tipY + 12.0 + flap * 3.0 + (s % 2 == 0 ? 0.0 : 5.0) - (3 - s) * 1.5});
        }
        c.polygon(wing);
        c.paint(b.accent.darker(0.15), kInk, kLine);
    }
}

void CreatureDetail::tail(Canvas& c, const CreatureBody& b) {
    const double sway = std::sin(b.phase) * 3.0;
    // A creature facing left has its rear on the right, so the side view roots the tail close to
    // that edge.
    const double rootX = b.side() ? b.x + b.w * 0.42 : b.x + b.w * 0.2;
    const double rootY = b.y + b.h * 0.25;
    cairo_t* cr = c.cr();
    cairo_move_to(cr, rootX, rootY - 4.0);
    // Only the tip and the control points next to it carry the sway. Both root points stay put,
    // which keeps the tail attached to the body.
    cairo_curve_to(cr, rootX + 10.0, rootY - 4.0, rootX + 14.0, rootY - 10.0 + sway, rootX + 18.0, rootY - 14.0 + sway);
    cairo_curve_to(cr, rootX + 12.0, rootY + 2.0 + sway, rootX + 6.0, rootY + 4.0, rootX, rootY + 4.0);
    cairo_close_path(cr);
    c.paint(b.skin.darker(0.1), kInk, kLine);
}

// A spiral shell: on the back from the side and from behind, peeking out
// above the body from the front.
void CreatureDetail::shell(Canvas& c, const CreatureBody& b) {
    const double r = b.h * 0.5;
    const double cx = b.side() ? b.x + b.w * 0.18 : b.x;
    const double cy = b.front() ? b.y - b.h * 0.45 : b.y - b.h * 0.25;
    c.circle(cx, cy, r);
    c.paintGradient(b.accent.lighter(0.2), b.accent.darker(0.2), cy - r, cy + r, kInk, kLine);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, cy);
    // Forty steps of 0.3 make 12 radians, just under two turns, while the radius grows evenly from
    // the centre to 0.85 of r and so stays inside the rim.
    for (int i = 1; i <= 40; ++i) {
        const double angle = i * 0.3;
        const double radius = r * 0.85 * i / 40.0;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    c.stroke(b.accent.darker(0.45), 1.6);
}

void CreatureDetail::eyes(Canvas& c, const std::string& kind, const CreatureBody& b) {
    const double s = b.eyeSize;
    const double spread = b.eyeSpread;
    // Stalk eyes are left to onTop().
    if (kind == "none" || kind == "stalk") return;
    if (kind == "single") {
        eye(c, b.faceX, b.faceY, s * 2.1, b, false);
        return;
    }
    if (kind == "visor") {
        // From the side the visor is half as wide and sits forward: with a spread of 10 it runs
        // from faceX - 11 to faceX + 5, against 16 to either side from the front.
        const double w = b.side() ? spread * 1.6 : spread * 3.2;
        const double x = b.side() ? b.faceX - spread * 1.1 : b.faceX - w / 2.0;
        c.roundRect(x, b.faceY - s * 0.7, w, s * 1.4, s * 0.6);
        c.paint(kInk, kInk, kLine);
        c.roundRect(x + 2.0, b.faceY - s * 0.35, w - 4.0, s * 0.7, s * 0.3);
        c.fill(b.accent);
        return;
    }
    if (kind == "slits") {
        for (int k = -1; k <= 1; k += 2) {
            // The side view keeps the left slit, moved closer to the middle of the face.
            if (b.side() && k == 1) continue;
            const double x = b.side() ? b.faceX - spread * 0.6 : b.faceX + k * spread * 0.9;
            c.roundRect(x - s * 0.9, b.faceY - s * 0.25, s * 1.8, s * 0.5, s * 0.2);
            c.fill(kInk);
        }
        return;
    }
    // Every kind that gets this far is drawn as two eyes. A name not tested below, such as the
    // default pair, gives plain eyes of normal size, whereas mouth() throws on a name it does not
    // know.
    const bool glow = kind == "glow" || kind == "sockets";
    const bool angry = kind == "angry";
    const double size = kind == "big" ? s * 1.35 : s;
    const double lift = kind == "frog" ? -b.headH * 0.45 : 0.0;
    for (int k = 0; k < 2; ++k) {
        double x = b.faceX + (k == 0 ? -spread : spread);
        double eyeScale = 1.0;
        if (b.side()) {
            // The far eye is drawn first, smaller and further left, so the near one at full size
            // covers it where they meet.
            x = b.faceX - spread * (k == 0 ? 1.1 : 0.05);
            eyeScale = k == 0 ? 0.8 : 1.0;
        }
        if (!glow) {
            eye(c, x, b.faceY + lift, size * eyeScale, b, angry);
            continue;
        }
        c.ellipse(x, b.faceY, size * eyeScale * 1.1, size * eyeScale * (kind == "sockets" ? 1.25 : 0.8));
        c.fill(kInk);
        c.circle(x, b.faceY, size * eyeScale * 0.45);
        c.fill(b.accent);
    }
}

void CreatureDetail::eye(Canvas& c, double x, double y, double size, const CreatureBody& b, bool angry) {
    c.ellipse(x, y, size * 0.85, size);
    c.paint(kWhite, kInk, kLine * 0.8);
    // Looking left shifts the pupil by 0.35 of size; with its half-width of 0.45 it ends at 0.80,
    // still within the 0.85 of the white.
    const double lookX = b.side() ? -size * 0.35 : 0.0;
    c.ellipse(x + lookX, y + size * 0.15, size * 0.45, size * 0.55);
    c.fill(kInk);
    c.circle(x + lookX - size * 0.15, y - size * 0.12, size * 0.16);
    c.fill(kWhite);
    if (!angry) return;
    // The sign points from the eye towards the middle of the face, so the brow starts high on the
    // outside and drops inwards into a frown. In the side view it drops to the left, the way the
    // creature faces.
    const double inner = b.side() ? -1.0 : (x < b.faceX ? 1.0 : -1.0);
    line(c, x - inner * size, y - size * 1.35, x + inner * size * 0.6, y - size * 0.7, b.skin.darker(0.4), 1.4);
}

void CreatureDetail::stalkEyes(Canvas& c, const CreatureBody& b) {
    for (int k = b.side() ? 1 : 0; k < 2; ++k) {
        const double sign = k == 0 ? -1.0 : 1.0;
        const double base = b.side() ? b.x - b.w * 0.25 : b.x + sign * b.w * 0.18;
        // Adding k to the phase keeps the two stalks from swaying in step. The base lies inside
        // the body and the tip 9 units above it; the line goes first so that the eyeball covers
        // its end.
        const double tipX = base + (b.side() ? -4.0 : sign * 4.0) + std::sin(b.phase + k) * 1.5;
        const double tipY = b.y - b.h / 2.0 - 9.0;
        line(c, base, b.y - b.h * 0.35, tipX, tipY, b.skin, 2.0);
        // From behind, the eyeball is a plain ball of skin without white or pupil.
        if (b.back()) {
            c.circle(tipX, tipY, b.eyeSize * 0.9);
            c.paint(b.skin, kInk, kLine);
            continue;
        }
        eye(c, tipX, tipY, b.eyeSize * 0.95, b, false);
    }
}

void CreatureDetail::mouth(Canvas& c, const std::string& kind, const CreatureBody& b) {
    const double x = b.side() ? b.faceX - b.eyeSpread * 0.9 : b.faceX;
    const double y = b.faceY + b.eyeSize * 1.7;
    const double w = b.side() ? b.eyeSpread * 0.9 : b.eyeSpread * 1.3;
    cairo_t* cr = c.cr();
    if (kind == "none") return;
    if (kind == "smile") {
        // The new sub-path keeps cairo from joining the arc to an earlier point. With y downwards,
        // 36 to 144 degrees is the lower part of the circle, so the ends turn up; the lowest point
        // is at y + 0.25 * w.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y - w * 0.5, w * 0.75, M_PI * 0.2, M_PI * 0.8);
        c.stroke(kInk, 1.6);
    } else if (kind == "chomp" || kind == "teeth") {
        // The absolute sine gives two bites per cycle and never quite shuts the mouth: with an
        // eyeSize of 4 the height runs from 3.88 to 8.3. The other kind keeps a fixed opening.
        const double open = kind == "chomp" ? 0.35 + 0.65 * std::fabs(std::sin(b.phase)) : 0.45;
        const double mw = kind == "chomp" ? w * 1.6 : w * 1.2;
        const double mh = b.eyeSize * 1.7 * open + 1.5;
        c.roundRect(x - mw / 2.0, y - mh / 2.0, mw, mh, std::min(mh / 2.0, 4.0));
        c.paint(kMouth, kInk, kLine);
        const int teeth = 4;
        for (int t = 0; t < teeth; ++t) {
            // The half step centres each tooth in its quarter, at 1/8, 3/8, 5/8 and 7/8 of the
            // width.
            const double tx = x - mw / 2.0 + mw * (t + 0.5) / teeth;
            c.polygon({{tx - 1.8, y - mh / 2.0}, {tx + 1.8, y - mh / 2.0}, {tx, y - mh / 2.0 + 3.0}});
            c.fill(kWhite);
            c.polygon({{tx - 1.8, y + mh / 2.0}, {tx + 1.8, y + mh / 2.0}, {tx, y + mh / 2.0 - 3.0}});
            c.fill(kWhite);
        }
    } else if (kind == "fangs") {
        cairo_move_to(cr, x - w * 0.6, y - 1.0);
        cairo_curve_to(cr, x - w * 0.2, y + 2.5, x + w * 0.2, y + 2.5, x + w * 0.6, y - 1.0);
        c.stroke(kInk, 1.5);
        for (int sign = -1; sign <= 1; sign += 2) {
            if (b.side() && sign == 1) continue;
            const double fx = x + sign * w * 0.3;
            c.polygon({{fx - 1.8, y + 0.8}, {fx + 1.8, y + 0.8}, {fx, y + 5.0}});
            c.paint(kWhite, kInk, 0.8);
        }
    } else if (kind == "beak") {
        // In the side view the tip moves 7 units left, past the half-width of 4, so the beak
        // points forward; from the front it points straight down.
        const double dir = b.side() ? -1.0 : 0.0;
        c.polygon({{x - 4.0, y - 3.0}, {x + 4.0, y - 3.0}, {x + dir * 7.0, y + 3.0}});
        c.paint(b.accent, kInk, kLine);
    } else if (kind == "o") {
        c.ellipse(x, y, w * 0.35, w * 0.45);
        c.paint(kInk, kInk, 0.5);
    } else {
        throw std::invalid_argument("unknown mouth \"" + kind + "\"");
    }
}

void CreatureDetail::horns(Canvas& c, const CreatureBody& b) {
    // The side view starts at 1 and so draws one horn, leaning back to the right. From the front,
    // sign mirrors the tips outwards. The roots begin below the top of the head so that no gap
    // shows.
    for (int k = b.side() ? 1 : 0; k < 2; ++k) {
        const double sign = k == 0 ? -1.0 : 1.0;
        const double bx = b.side() ? b.headX + b.headW * 0.05 : b.headX + sign * b.headW * 0.28;
        const double by = headTop(b) + b.headH * 0.12;
        const double tipX = b.side() ? bx + 6.0 : bx + sign * 9.0;
        cairo_t* cr = c.cr();
        cairo_move_to(cr, bx - 3.5, by + 2.0);
        cairo_curve_to(cr, bx - 3.0, by - 8.0, tipX - sign * 2.0, by - 12.0, tipX, by - 15.0);
        cairo_curve_to(cr, tipX - sign * 4.0, by - 7.0, bx + 4.0, by - 4.0, bx + 3.5, by + 2.0);
        cairo_close_path(cr);
        c.paint(b.accent, kInk, kLine);
    }
}

void CreatureDetail::rhinoHorn(Canvas& c, const CreatureBody& b) {
    cairo_t* cr = c.cr();
    if (b.back()) return;
    // From the side the horn grows out of the front edge of the body and curves up to the left;
    // from the front it rises from the middle of the face. Both branches just build a closed path,
    // which the shared paint() at the end consumes.
    if (b.side()) {
        const double x = b.x - b.w * 0.42;
        const double y = b.y - b.h * 0.05;
        cairo_move_to(cr, x + 2.0, y - 5.0);
        cairo_curve_to(cr, x - 6.0, y - 6.0, x - 10.0, y - 12.0, x - 11.0, y - 20.0);
        cairo_curve_to(cr, x - 5.0, y - 14.0, x + 2.0, y - 10.0, x + 4.0, y + 3.0);
        cairo_close_path(cr);
    } else {
        const double y = b.faceY - b.eyeSize * 0.8;
        cairo_move_to(cr, b.faceX - 4.0, y);
        cairo_curve_to(cr, b.faceX - 3.0, y - 10.0, b.faceX - 1.0, y - 16.0, b.faceX + 2.0, y - 22.0);
        cairo_curve_to(cr, b.faceX + 3.0, y - 14.0, b.faceX + 4.0, y - 6.0, b.faceX + 4.0, y);
        cairo_close_path(cr);
    }
    c.paint(b.accent, kInk, kLine);
}

void CreatureDetail::ears(Canvas& c, const CreatureBody& b, bool pointed) {
    for (int k = b.side() ? 1 : 0; k < 2; ++k) {
        const double sign = k == 0 ? -1.0 : 1.0;
        const double x = b.side() ? b.headX + b.headW * 0.1 : b.headX + sign * b.headW * 0.22;
        const double y = headTop(b) + 2.0;
        if (pointed) {
            c.polygon({{x - 5.0, y + 3.0}, {x + sign * 4.0, y - 12.0}, {x + 5.0, y + 3.0}});
            c.paint(b.skin, kInk, kLine);
            continue;
        }
        // From the front the ears tilt outwards by 0.10 to 0.20 radians, mirrored by sign; the
        // single ear of the side view leans back by a fixed 0.35.
        const double tilt = b.side() ? 0.35 : sign * (0.15 + 0.05 * std::sin(b.phase));
        cairo_save(c.cr());
        // Moving the origin to the root makes the ear swing from where it is attached. The ellipse
        // spans -20 to 2 here, so its foot overlaps the head. Without the matching restore, the
        // next ear would be placed in turned coordinates.
        cairo_translate(c.cr(), x, y);
        cairo_rotate(c.cr(), tilt);
        c.ellipse(0.0, -9.0, 4.2, 11.0);
        c.paint(b.skin, kInk, kLine);
        if (!b.back()) {
            c.ellipse(0.0, -9.0, 2.0, 8.0);
            c.fill(b.accent);
        }
        cairo_restore(c.cr());
    }
}

void CreatureDetail::antenna(Canvas& c, const CreatureBody& b, bool pair) {
    const int count = pair ? 2 : 1;
    for (int k = 0; k < count; ++k) {
        // A single antenna gets sign 0, which cancels both the offset and the outward lean and
        // leaves it near the middle of the head.
        const double sign = pair ? (k == 0 ? -1.0 : 1.0) : 0.0;
        const double x = b.headX + sign * b.headW * 0.18 + (b.side() ? b.headW * 0.05 : 0.0);
        const double y = headTop(b) + 1.0;
        const double tipX = x + sign * 6.0 + std::sin(b.phase) * 2.0 - (b.side() ? 3.0 : 0.0);
        const double tipY = y - 11.0;
        cairo_move_to(c.cr(), x, y);
        // The control points lie straight above the root and straight below the tip, so the stalk
        // leaves and arrives upright however the tip sways. The ball drawn next hides its end.
        cairo_curve_to(c.cr(), x, y - 6.0, tipX, tipY + 4.0, tipX, tipY);
        c.stroke(kInk, 1.8);
        c.circle(tipX, tipY, 3.0);
        c.paint(b.accent, kInk, kLine * 0.8);
    }
}

void CreatureDetail::crown(Canvas& c, const CreatureBody& b) {
    const double w = b.headW * 0.5;
    const double y = headTop(b) + 4.0;
    const double x = b.headX + (b.side() ? b.headW * 0.05 : 0.0);
    // Two outer points 12 high, a centre point of 15 and dips at 6 between them. The base is 4
    // units below the top of the head, so the crown sits on it.
    c.polygon({{x - w / 2.0, y}, {x - w / 2.0, y - 12.0}, {x - w / 4.0, y - 6.0}, {x, y - 15.0},
               {x + w / 4.0, y - 6.0}, {x + w / 2.0, y - 12.0}, {x + w / 2.0, y}});
    c.paint(kGold, kInk, kLine);
    c.circle(x, y - 4.0, 2.2);
    c.fill(Color::parse("#e8344e"));
}

void CreatureDetail::spikes(Canvas& c, const CreatureBody& b) {
    const int count = 5;
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing keeps this in floating point; i / (count - 1) on its own
        // would be a whole-number division. The side view spreads t over 0.15 to 0.85, the others
        // over 0.2 to 0.8.
        const double t = b.side() ? 0.15 + 0.7 * i / (count - 1) : 0.2 + 0.6 * i / (count - 1);
        // Angles from pi to two pi cover the upper half, as y grows downwards; t = 0.5 points
        // straight up.
        const double angle = M_PI + t * M_PI;
        const double x = b.x + std::cos(angle) * b.w * 0.48;
        const double y = b.y + std::sin(angle) * b.h * 0.48;
        const double ox = std::cos(angle) * 7.0;
        const double oy = std::sin(angle) * 7.0;
        // (ox, oy) reaches 7 units outwards, and the same vector turned by a right angle and
        // scaled by 0.4 gives the base. The middle spike is thus 5.6 wide and 7 high.
        c.polygon({{x - oy * 0.4, y + ox * 0.4}, {x + ox, y + oy}, {x + oy * 0.4, y - ox * 0.4}});
        c.paint(b.accent, kInk, kLine * 0.8);
    }
}

void CreatureDetail::helmet(Canvas& c, const CreatureBody& b) {
    const double top = headTop(b) - 2.0;
    cairo_t* cr = c.cr();
    cairo_move_to(cr, b.headX - b.headW * 0.55, b.headY + b.headH * 0.05);
    // With both control points at one height, the curve climbs three quarters of the way to them:
    // with top at -50 and the rim at -30, the dome peaks at -48, not at -54.
    cairo_curve_to(cr, b.headX - b.headW * 0.6, top - 4.0, b.headX + b.headW * 0.6, top - 4.0, b.headX + b.headW * 0.55,
                   b.headY + b.headH * 0.05);
    cairo_close_path(cr);
    c.paintGradient(b.accent.lighter(0.35), b.accent.darker(0.2), top, b.headY, kInk, kLine);
    const double plumeX = b.headX + (b.side() ? b.headW * 0.2 : 0.0);
    const double sway = std::sin(b.phase) * 2.0;
    cairo_move_to(cr, plumeX - 3.0, top + 1.0);
    // The foot of the plume stays fixed and only its outer points sway.
    cairo_curve_to(cr, plumeX - 2.0, top - 12.0, plumeX + 8.0 + sway, top - 14.0, plumeX + 12.0 + sway, top - 6.0);
    cairo_curve_to(cr, plumeX + 6.0, top - 8.0, plumeX + 3.0, top - 4.0, plumeX + 3.0, top + 1.0);
    cairo_close_path(cr);
    c.paint(Color::parse("#e8344e"), kInk, kLine);
}

void CreatureDetail::hood(Canvas& c, const CreatureBody& b) {
    const double top = headTop(b);
    // Only the tip sways. From the side it lies 0.35 of the head width to the right, so the hood
    // trails behind a creature facing left.
    const double tipX = b.headX + (b.side() ? b.headW * 0.35 : b.headW * 0.1) + std::sin(b.phase) * 2.0;
    c.polygon({{b.headX - b.headW * 0.5, b.headY + 2.0}, {b.headX - b.headW * 0.3, top - 2.0}, {tipX, top - 20.0},
               {b.headX + b.headW * 0.3, top - 2.0}, {b.headX + b.headW * 0.5, b.headY + 2.0}});
    c.paint(b.skin.darker(0.15), kInk, kLine);
}

// The player's hard hat with its lamp, which shines forward or to the left.
void CreatureDetail::hardhat(Canvas& c, const CreatureBody& b) {
    const double top = headTop(b) - 2.0;
    const double brimY = b.headY - b.headH * 0.3;
    cairo_t* cr = c.cr();
    cairo_move_to(cr, b.headX - b.headW * 0.48, brimY);
    cairo_curve_to(cr, b.headX - b.headW * 0.5, top - 3.0, b.headX + b.headW * 0.5, top - 3.0, b.headX + b.headW * 0.48, brimY);
    cairo_close_path(cr);
    c.paintGradient(b.accent.lighter(0.3), b.accent.darker(0.1), top, brimY, kInk, kLine);
    // Pushes the brim forward in the side view: on a head 40 wide, the 46.4 wide brim runs from 28
    // left of headX to 18.4 right of it. It is drawn after the dome to cover its lower edge.
    const double brimShift = b.side() ? -b.headW * 0.12 : 0.0;
    c.roundRect(b.headX - b.headW * 0.58 + brimShift, brimY - 2.0, b.headW * 1.16, 4.5, 2.0);
    c.paint(b.accent.darker(0.15), kInk, kLine);
    if (b.back()) return;
    const double lampX = b.side() ? b.headX - b.headW * 0.4 : b.headX;
    c.circle(lampX, brimY - 6.0, 3.8);
    c.paint(Color::parse("#fff7b0"), kInk, kLine);
}

void CreatureDetail::overalls(Canvas& c, const CreatureBody& b) {
    // Just below the head, whose lower edge is at 0.5 of headH. The cloth runs from 3 units under
    // this line to 1 unit past the bottom of the body.
    const double top = b.headY + b.headH * 0.55;
    c.roundRect(b.x - b.w * 0.33, top + 3.0, b.w * 0.66, b.bottom - top - 2.0, 4.0);
    c.paint(b.belly.mix(Color::parse("#2f6fd6"), 0.85), kInk, kLine);
    if (b.back()) return;
    // The side view keeps this one button, set 3 units further forward.
    c.circle(b.x - b.w * 0.16 + (b.side() ? -3.0 : 0.0), top + 6.0, 1.6);
    c.fill(kGold);
    if (!b.side()) {
        c.circle(b.x + b.w * 0.16, top + 6.0, 1.6);
        c.fill(kGold);
    }
}

void CreatureDetail::dots(Canvas& c, const CreatureBody& b, const Color& color, double size) {
    // Offsets from the head's centre as fractions of its size, all above the middle: {-0.25, -0.3}
    // on a head 40 by 30 means 10 left and 9 up. The loop takes the table as it is, so rows can be
    // added or removed freely.
    const double spots[][2] = {{-0.25, -0.3}, {0.2, -0.35}, {0.0, -0.12}, {-0.38, -0.05}, {0.35, -0.1}};
    for (const auto& spot : spots) {
        const double x = b.headX + spot[0] * b.headW + (b.side() ? b.headW * 0.08 : 0.0);
        c.circle(x, b.headY + spot[1] * b.headH, size);
        c.paint(color, kInk, 0.8);
    }
}

void CreatureDetail::fins(Canvas& c, const CreatureBody& b) {
    const double top = b.y - b.h / 2.0;
    const double x = b.x + (b.side() ? b.w * 0.1 : 0.0);
    // From the side the tip leans back over the rear corner; otherwise it stands upright.
    c.polygon({{x - 6.0, top + 3.0}, {x + (b.side() ? 6.0 : 0.0), top - 11.0}, {x + 6.0, top + 3.0}});
    c.paint(b.accent, kInk, kLine);
    if (b.side()) return;
    for (int sign = -1; sign <= 1; sign += 2) {
        const double fx = b.x + sign * b.w * 0.5;
        // The two root corners stay on the edge of the body while the tip beats up and down by 3
        // units.
        c.polygon({{fx, b.y - 3.0}, {fx + sign * 8.0, b.y + std::sin(b.phase) * 3.0}, {fx, b.y + 5.0}});
        c.paint(b.accent, kInk, kLine);
    }
}

void CreatureDetail::drill(Canvas& c, const CreatureBody& b) {
    if (b.back()) return;
    const double turn = b.phase * 2.0;
    if (!b.side()) {
        // Seen end on, the drill is three discs of radius 7.8, 5.2 and 2.6, largest first so that
        // the smaller ones stay visible. It does not turn in this view.
        for (int ring = 3; ring >= 1; --ring) {
            c.circle(b.faceX, b.faceY + b.eyeSize * 1.4, ring * 2.6);
            c.paint(ring % 2 == 0 ? Color::parse("#c8ced8") : Color::parse("#8c95a3"), kInk, kLine * 0.7);
        }
        return;
    }
    const double x = b.x - b.w * 0.45;
    const double y = b.faceY + b.eyeSize * 1.2;
    c.polygon({{x + 2.0, y - 7.0}, {x - 16.0, y}, {x + 2.0, y + 7.0}});
    c.paint(Color::parse("#b8c0cc"), kInk, kLine);
    for (int k = 0; k < 3; ++k) {
        // The grooves are a third of the cone apart and wrap from tip to base, passing twice per
        // walk cycle. fmod keeps the sign of its input, so the phase must not be negative.
        const double t = std::fmod(k / 3.0 + turn / (2.0 * M_PI), 1.0);
        const double lx = x + 1.0 - t * 15.0;
        // Narrows with the cone: at t = 0.5 the groove reaches 3.5 units to each side, where the
        // cone itself has about 3.7.
        const double half = 7.0 * (1.0 - t);
        line(c, lx - 1.5, y - half, lx + 1.5, y + half, Color::parse("#7b8594"), 0.6);
    }
}

void CreatureDetail::cannon(Canvas& c, const CreatureBody& b) {
    const double top = headTop(b);
    c.roundRect(b.x - 8.0, top - 6.0, 16.0, 9.0, 3.0);
    c.paint(b.accent.darker(0.2), kInk, kLine);
    if (b.side()) {
        // The barrel points left and overlaps the mount by 4 units, so the two look joined. The
        // other views show the muzzle end on, as a disc with a dark bore.
        c.roundRect(b.x - 24.0, top - 5.0, 20.0, 7.0, 2.0);
        c.paint(Color::parse("#4a4e5a"), kInk, kLine);
        return;
    }
    c.circle(b.x, top - 4.0, 5.5);
    c.paint(Color::parse("#4a4e5a"), kInk, kLine);
    c.circle(b.x, top - 4.0, 2.5);
    c.fill(kInk);
}

void CreatureDetail::staff(Canvas& c, const CreatureBody& b) {
    const double x = b.side() ? b.x - b.w * 0.5 - 3.0 : b.x + b.w / 2.0 + 5.0;
    const double sway = std::sin(b.phase) * 1.5;
    // The foot stays planted while the shaft's top and the orb share one sway, so they move
    // together. The orb reaches down to headTop - 3 and so hides the end of the shaft at headTop -
    // 4.
    line(c, x, b.bottom + 1.0, x + sway, headTop(b) - 4.0, Color::parse("#8a5a2b"), 2.6);
    c.circle(x + sway, headTop(b) - 8.0, 5.0);
    c.paint(b.accent, kInk, kLine);
    c.circle(x + sway - 1.5, headTop(b) - 9.5, 1.6);
    c.fill(kWhite);
}

void CreatureDetail::snout(Canvas& c, const CreatureBody& b) {
    if (!b.side()) {
        c.ellipse(b.faceX, b.faceY + b.eyeSize * 2.0, b.eyeSpread * 1.3, b.eyeSize * 1.1);
        c.paint(b.skin.lighter(0.1), kInk, kLine);
        for (int sign = -1; sign <= 1; sign += 2) {
            c.circle(b.faceX + sign * b.eyeSpread * 0.5, b.faceY + b.eyeSize * 1.7, 1.2);
            c.fill(kInk);
        }
        return;
    }
    // In profile the snout is a box that juts out to the left of the body and overlaps it by a few
    // units. Its teeth stay inside the box, and the mouth and eyes are drawn over it later in
    // face().
    const double x = b.x - b.w * 0.4;
    const double y = b.faceY + b.eyeSize * 1.4;
    c.roundRect(x - 16.0, y - 4.0, 20.0, 9.0, 4.0);
    c.paint(b.skin.lighter(0.1), kInk, kLine);
    for (int t = 0; t < 4; ++t) {
        const double tx = x - 13.0 + t * 4.0;
        c.polygon({{tx - 1.5, y + 1.0}, {tx + 1.5, y + 1.0}, {tx, y + 4.0}});
        c.fill(kWhite);
    }
}

void CreatureDetail::ribs(Canvas& c, const CreatureBody& b) {
    if (b.side()) return;
    for (int k = 0; k < 3; ++k) {
        // Spaces the ribs downwards from just under the body's centre: with a height of 40 they
        // lie 2, 7.2 and 12.4 units below it.
        const double y = b.y + b.h * (0.05 + 0.13 * k);
        cairo_move_to(c.cr(), b.x - b.w * 0.28, y);
        cairo_curve_to(c.cr(), b.x - b.w * 0.1, y + 2.0, b.x + b.w * 0.1, y + 2.0, b.x + b.w * 0.28, y);
        c.stroke(kInk.withAlpha(0.7), 1.4);
    }
}

}  // namespace assetgen
