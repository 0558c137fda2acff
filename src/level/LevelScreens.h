#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/level/GameOverType.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// What the front end shows for a level, handed to the level through its
// session: the level says what happened, the front end picks the popup or
// scene. Each popup is added to the level's layer.
struct LevelScreens {
    std::function<void(engine::Node& level)> showPause;
    // The how-to card over a level that waits for it; none in tools that run levels without it.
    std::function<void(engine::Node& level)> showHowTo;
    // `reason` is why the level was lost; a continue is offered only once a level.
    std::function<void(engine::Node& level, GameOverType reason, bool offersContinue)> showGameOver;
    // The back key for the popup open on the level; false when none is open.
    std::function<bool(engine::Node& level, bool isPlaying)> passBackKey;
    // The scene a won level fades to.
    std::function<engine::Scene*()> afterCompletion;
    // The pictures of the game over's popup, which the level holds hidden so
    // that they are readied as it enters and not in the frame that shows it.
    std::vector<std::string> gameOverPictures;
};
