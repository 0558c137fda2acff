#pragma once

#include <functional>

namespace engine {
class Scene;
}  // namespace engine

// Where the front end's screens lead, handed to them through the session
// they share: a screen asks for the scene it goes to instead of building
// another screen by name, so the screens never include each other. The
// app's wiring fills it; each caller keeps its own way of switching (at
// once, or behind a fade of its own length).
struct ScreenRoutes {
    // The main menu as the level select goes back to it, without loading.
    std::function<engine::Scene*()> menu;
    std::function<engine::Scene*()> levelSelect;
    // The session's level, or, when its files cannot be built, the notice
    // that says why.
    std::function<engine::Scene*()> level;
    // The short stop before the session's level starts again, which the
    // replay buttons switch to at once.
    std::function<engine::Scene*()> replay;
};
