#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "tools/assetgen/Color.h"

namespace assetgen {

// Where the parts of one creature stand in one frame, in units (half
// pixels) with the feet at the origin and y growing downwards. Worked out
// once per frame from the creature's description, its view and the walk
// phase, then shared by the parts that draw it.
struct CreatureBody {
    std::string view;  // "left", "up" or "down"
    double phase = 0.0;
    double x = 0.0;  // body centre
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    double bottom = 0.0;
    double headX = 0.0;  // the part that carries horns, ears and hats
    double headY = 0.0;
    double headW = 0.0;
    double headH = 0.0;
    double faceX = 0.0;
    double faceY = 0.0;
    double eyeSize = 0.0;
    double eyeSpread = 0.0;
    double charge = 0.0;  // attack wind-up, 0..1
    bool firing = false;
    Color skin;
    Color belly;
    Color accent;
    Color feet;

    bool side() const { return view == "left"; }
    bool back() const { return view == "up"; }
    bool front() const { return view == "down"; }
};

}  // namespace assetgen
