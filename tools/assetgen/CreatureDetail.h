/*
 * Declares the drawing steps around a creature's body as static functions that keep no state, so
 * what they share arrives as arguments. CreaturePainter::paint works out the pose first and passes
 * it as const. It then calls the four public steps in a fixed order, one before the legs and body
 * and three after the arms, so later paint covers earlier paint. The private helpers get the pose
 * plus the few choices they need, such as a kind or a size.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/CreatureBody.h"

namespace assetgen {

// The parts of a creature that give it its own face and silhouette: eyes,
// mouths and the extras listed for it (horns, wings, shells, hats and the
// rest), plus the glow and flash of a boss's attack.
class CreatureDetail {
public:
    // Runs before the legs and body are painted, so they cover whatever overlaps here.
    static void behind(Canvas& c, const nlohmann::json& creature, const CreatureBody& b);
    static void face(Canvas& c, const nlohmann::json& creature, const CreatureBody& b);
    static void onTop(Canvas& c, const nlohmann::json& creature, const CreatureBody& b);
    // Called for every view, not just for attack frames; pose sets charge and firing only in the
    // attack view.
    static void attack(Canvas& c, const nlohmann::json& creature, const CreatureBody& b);

private:
    static void wings(Canvas& c, const CreatureBody& b);
    static void tail(Canvas& c, const CreatureBody& b);
    static void shell(Canvas& c, const CreatureBody& b);
    static void eyes(Canvas& c, const std::string& kind, const CreatureBody& b);
    static void eye(Canvas& c, double x, double y, double size, const CreatureBody& b, bool angry);
    static void stalkEyes(Canvas& c, const CreatureBody& b);
    static void mouth(Canvas& c, const std::string& kind, const CreatureBody& b);
    static void horns(Canvas& c, const CreatureBody& b);
    static void ears(Canvas& c, const CreatureBody& b, bool pointed);
    static void antenna(Canvas& c, const CreatureBody& b, bool pair);
    static void crown(Canvas& c, const CreatureBody& b);
    static void spikes(Canvas& c, const CreatureBody& b);
    static void helmet(Canvas& c, const CreatureBody& b);
    static void hood(Canvas& c, const CreatureBody& b);
    static void hardhat(Canvas& c, const CreatureBody& b);
    static void overalls(Canvas& c, const CreatureBody& b);
    static void dots(Canvas& c, const CreatureBody& b, const Color& color, double size);
    static void fins(Canvas& c, const CreatureBody& b);
    static void drill(Canvas& c, const CreatureBody& b);
    static void cannon(Canvas& c, const CreatureBody& b);
    static void staff(Canvas& c, const CreatureBody& b);
    static void snout(Canvas& c, const CreatureBody& b);
    static void rhinoHorn(Canvas& c, const CreatureBody& b);
    static void ribs(Canvas& c, const CreatureBody& b);
    static Point muzzle(const nlohmann::json& creature, const CreatureBody& b);
};

}  // namespace assetgen
