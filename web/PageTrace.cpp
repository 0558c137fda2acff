/*
 * Prints what happened in a step in a fixed order: a scene change first, then the blast events,
 * then the notice events.
 */
#include "web/PageTrace.h"

#include <cstdio>

#include "engine/scene/Director.h"
#include "tools/blastmaze-sim/ScreenNames.h"

namespace {

void writeLine(const nlohmann::ordered_json& line) { std::printf("trace %s\n", line.dump().c_str()); }

}  // namespace

void PageTrace::startWatching() {
    blasts_.startWatching();
    notices_.startWatching();
}

void PageTrace::writeEvents(unsigned long long frame) {
    const engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // Scenes are compared by address with the last one written; scene_ starts as null, so the
    // first running scene counts as a change.
    if (scene != scene_) {
        scene_ = scene;
        writeLine({{"frame", frame}, {"event", "scene"}, {"scene", ScreenNames::of(session_, scene)}});
    }
    for (const nlohmann::ordered_json& line : blasts_.eventsOf(static_cast<int>(frame))) writeLine(line);
    for (const nlohmann::ordered_json& line : notices_.eventsOf(static_cast<int>(frame))) writeLine(line);
}
