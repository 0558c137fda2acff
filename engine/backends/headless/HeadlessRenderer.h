#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/DrawCommand.h"
#include "engine/scene/Renderer.h"

namespace engine {

// Draws nothing; keeps a copy of the last frame's commands, in drawing
// order, so tests can check what is on screen and what covers what.
class HeadlessRenderer : public Renderer {
public:
    void render(const DrawList& drawList) override;

    const std::vector<DrawCommand>& getLastFrame() const { return lastFrame_; }
    std::size_t getRenderCount() const { return renderCount_; }

private:
    std::vector<DrawCommand> lastFrame_;
    std::size_t renderCount_ = 0;
};

}  // namespace engine
