/*
 * Walks the list once, first to last, and sends each command to the backend's hook for its kind.
 */
#include "engine/backends/DrawListPainter.h"

#include "engine/scene/DrawList.h"

namespace engine {

void DrawListPainter::paint(const DrawList& drawList) {
    for (std::size_t i = 0; i < drawList.size(); ++i) {
        const DrawCommand& command = drawList[i];
        // With no default case, a kind not listed here draws nothing.
        switch (command.kind) {
        case DrawCommand::Kind::Picture:
        case DrawCommand::Kind::ProgressBar: drawPicture(command); break;
        case DrawCommand::Kind::Text: drawText(command); break;
        case DrawCommand::Kind::FadeRect: drawFade(command); break;
        }
    }
}

}  // namespace engine
