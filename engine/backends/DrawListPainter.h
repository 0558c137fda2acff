#pragma once

namespace engine {

class DrawList;
struct DrawCommand;

// Puts a frame's draw commands down in the list's order, each by its kind:
// every backend walks the list alike and says only how each kind looks.
class DrawListPainter {
public:
    virtual ~DrawListPainter() = default;

protected:
    void paint(const DrawList& drawList);

    // Pictures and progress bars: a part of a texture on the command's quad.
    virtual void drawPicture(const DrawCommand& command) = 0;
    virtual void drawText(const DrawCommand& command) = 0;
    // A rectangle of one colour over what is under it.
    virtual void drawFade(const DrawCommand& command) = 0;
};

}  // namespace engine
