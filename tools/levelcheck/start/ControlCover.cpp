/*
 * Compares screen boxes to tell which goals open underneath a control. Each goal and control is
 * reduced to one box around everything its node tree draws, in world coordinates. A goal counts as
 * covered when the centre of its box lies inside a control's box. Nothing is kept between calls,
 * so the answer holds for the scene as it stands, with the control method then chosen.
 */
#include "tools/levelcheck/start/ControlCover.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "src/controls/FourDirButton.h"
#include "src/controls/Joystick.h"
#include "src/controls/MButton.h"
#include "src/level/GameScene.h"
#include "src/player/PlayerPowerUp.h"

using namespace engine;

namespace levelcheck {

namespace {

// The screen box of what `node` and its children draw; of the visible ones
// only for a control, while a goal counts even hidden under its crate.
void growBox(const Node& node, bool visibleOnly, bool& any, Rect& box) {
    // Returning here drops the whole branch, so the children of a hidden control add nothing even
    // if they are marked visible themselves.
    if (visibleOnly && !node.isVisible()) return;
    const Size size = node.getContentSize();
    // A node without a size adds no box of its own, but its children are still walked below.
    if (size.width > 0 && size.height > 0) {
        const Vec2 low = node.convertToWorldSpace(Vec2(0, 0));
        const Vec2 high = node.convertToWorldSpace(Vec2(size.width, size.height));
        // A mirrored node swaps its corners in world space, so the smaller and larger values are
        // sorted out again.
        const float minX = std::min(low.x, high.x);
        const float minY = std::min(low.y, high.y);
        const float maxX = std::max(low.x, high.x);
        const float maxY = std::max(low.y, high.y);
        // The first box is taken as it is, since there is nothing yet to join it to. Later ones
        // widen it: spans 10 to 30 and 20 to 50 join to start 10, width 40.
        if (any) {
            const float unionMinX = std::min(minX, box.getMinX());
            const float unionMinY = std::min(minY, box.getMinY());
            box = Rect(unionMinX, unionMinY, std::max(maxX, box.getMaxX()) - unionMinX,
                       std::max(maxY, box.getMaxY()) - unionMinY);
        } else {
            box = Rect(minX, minY, maxX - minX, maxY - minY);
        }
        any = true;
    }
    for (const Node* child : node.getChildren()) growBox(*child, visibleOnly, any, box);
}

// False for a null node or one that draws nothing; `box` is then left as the caller set it.
bool screenBox(const Node* node, bool visibleOnly, Rect& box) {
    bool any = false;
    if (node) growBox(*node, visibleOnly, any, box);
    return any;
}

Vec2 centreOf(const Rect& box) { return Vec2(box.getMidX(), box.getMidY()); }

}  // namespace

std::vector<std::string> ControlCover::coveredGoals(const GameScene& level) {
    const struct {
        const Node* node;
        const char* name;
    } controls[] = {
        {level.getBombButton(), "bomb button"},   {level.getExplodeButton(), "explode button"},
        {level.getPauseButton(), "pause button"}, {level.getFourDirButton(), "direction pad"},
        {level.getJoystick(), "stick"},
    };
    struct Goal {
        const Node* node;
        const char* name;
    };
    std::vector<Goal> goals = {{level.getState().exitDoor, "door"}};
    for (const PlayerPowerUp* item : level.getState().powerUps) {
        if (item->getPowerUpType() == PU_KEY) goals.push_back({item, "key's cell"});
    }

    std::vector<std::string> covered;
    for (const Goal& goal : goals) {
        Rect goalBox;
        if (!screenBox(goal.node, false, goalBox)) continue;
        for (const auto& control : controls) {
            Rect controlBox;
            // Only the centre decides: a goal spanning 100 to 140 has its centre at 120, so a
            // control starting at 125 does not cover it. Two controls over one goal give two
            // lines.
            if (screenBox(control.node, true, controlBox) && controlBox.containsPoint(centreOf(goalBox))) {
                covered.push_back(std::string("the ") + goal.name + " under the " + control.name);
            }
        }
    }
    return covered;
}

}  // namespace levelcheck
