/*
 * Offers a set of small vector symbols that other painters ask for by name. All members are static
 * and the class keeps no state of its own; what carries over between calls is the canvas and its
 * current transform. Callers set the transform, call draw and restore it, while the private
 * drawers are reached through the table that drawers() returns.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// The small symbols that make items, buttons and the status bar readable
// without colour: each is drawn in a box from -1 to 1 on both axes (y down)
// of the current user space, main shape in `fill`, outlined in `ink`.
class Pictogram {
public:
    // Throws std::invalid_argument for a name it does not know.
    static void draw(Canvas& canvas, const std::string& name, const Color& fill, const Color& ink, double lineWidth);
    // Lets a caller test a name first, where draw would throw.
    static bool knows(const std::string& name);
    // Builds a new map on every call, so draw and knows use a cached copy. A new symbol needs an
    // entry here besides its own method.
    static std::map<std::string, std::function<void(Canvas&, const Color&, const Color&, double)>> drawers();

private:
    // The drawers share one signature so that their addresses fit the table. Here lw is the
    // outline width in box units, and drawers scale it up or down for single parts.
    static void bomb(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void heart(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void flame(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void shoe(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void clock(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void key(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void shield(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void boot(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void remote(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void coin(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void gear(Canvas& c, const Color& fill, const Color& ink, double lw);
    // Also called by coin and trophy, so a change of shape shows in those two as well.
    static void star(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void trophy(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void arrowLeft(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void cart(Canvas& c, const Color& fill, const Color& ink, double lw);
    // The on flag keeps this one and note out of the common signature; the table holds two entries
    // for each, one per state.
    static void speaker(Canvas& c, const Color& fill, const Color& ink, double lw, bool on);
    static void note(Canvas& c, const Color& fill, const Color& ink, double lw, bool on);
    static void pause(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void play(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void replay(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void grid(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void exitDoor(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void cross(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void check(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void dpad(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void joystick(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void video(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void lock(Canvas& c, const Color& fill, const Color& ink, double lw);
    static void plus(Canvas& c, const Color& fill, const Color& ink, double lw);
    // Not in the table, as it is an overlay: note draws it last for its off state.
    static void slash(Canvas& c, const Color& ink, double lw);
};

}  // namespace assetgen
