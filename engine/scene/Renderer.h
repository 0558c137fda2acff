#pragma once

namespace engine {

class DrawList;

// Puts a frame's draw list on screen. Called once per drawn frame, last in
// the frame; the list holds everything needed, so a renderer never looks at
// the scene graph.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const DrawList& drawList) = 0;
};

}  // namespace engine
