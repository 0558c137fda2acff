/*
 * Replaces the stored commands with copies of the new frame's, and counts the frames rendered.
 */
#include "engine/backends/headless/HeadlessRenderer.h"

#include "engine/scene/DrawList.h"

namespace engine {

void HeadlessRenderer::render(const DrawList& drawList) {
    lastFrame_.clear();
    for (std::size_t i = 0; i < drawList.size(); ++i) lastFrame_.push_back(drawList[i]);
    ++renderCount_;
}

}  // namespace engine
