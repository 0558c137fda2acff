#pragma once

#include "tools/assetgen/CreatureBody.h"
#include "tools/assetgen/Painter.h"

namespace assetgen {

// The player, the enemies and the bosses: a body shape, legs, arms, a face
// and extras chosen per creature in the manifest, drawn in three views and
// animated by the frame's place in its group. Left frames face left (the
// game mirrors them for right); "attack" frames wind up and fire.
class CreaturePainter : public Painter {
public:
    void paint(Canvas& canvas, const PaintJob& job) const override;

private:
    static CreatureBody pose(const nlohmann::json& creature, const std::string& view, int index, int count);
    static void shadow(Canvas& c, const nlohmann::json& creature, const CreatureBody& b);
    static void legs(Canvas& c, const nlohmann::json& creature, const CreatureBody& b);
    static void biped(Canvas& c, const CreatureBody& b, double length, double footWidth);
    static void insectLegs(Canvas& c, const CreatureBody& b);
    static void treads(Canvas& c, const CreatureBody& b);
    static void tentacles(Canvas& c, const CreatureBody& b);
    static void body(Canvas& c, const nlohmann::json& creature, const CreatureBody& b);
    static void humanoid(Canvas& c, const CreatureBody& b);
    static void ghost(Canvas& c, const CreatureBody& b);
    static void mushroom(Canvas& c, const CreatureBody& b);
    static void flameBody(Canvas& c, const CreatureBody& b);
    static void arms(Canvas& c, const nlohmann::json& creature, const CreatureBody& b);
    static void claws(Canvas& c, const CreatureBody& b);
};

}  // namespace assetgen
