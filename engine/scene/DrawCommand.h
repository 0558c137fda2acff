#pragma once

#include <string>

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"
#include "engine/scene/BlendMode.h"
#include "engine/scene/TextAlignment.h"

namespace engine {

class Node;

// One thing to draw, with everything a renderer needs and no reference to the
// scene graph it came from. Positions are design units on the 800 x 480
// screen, origin at the lower-left corner, y up.
struct DrawCommand {
    enum class Kind { Picture, Text, ProgressBar, FadeRect };

    // A corner of the quad: where it lands on screen and which texture pixel
    // it shows (texture pixels count from the top-left corner of the texture).
    struct Vertex {
        Vec2 position;
        Vec2 texel;
    };

    Kind kind = Kind::Picture;
    // The node that asked for it, to tell commands apart; nothing a renderer
    // should follow (a recorded list may outlive the node).
    const Node* node = nullptr;
    float globalZOrder = 0;
    // Node space to screen. There is no rotation in the scene graph, so this
    // only scales (negative scales mirror) and moves.
    AffineTransform transform;
    // Where the picture, bar, text box or fade sits in node space.
    Rect quad;
    unsigned char opacity = 255;
    Color3B color;
    BlendMode blend = BlendMode::Alpha;

    // Pictures and progress bars. The texture is a content-relative picture
    // file, or the key of an in-memory Texture. sourceRect is the part of the
    // texture shown, in texture pixels with its unrotated size; when rotated
    // it is stored turned 90 degrees clockwise, occupying height x width
    // pixels from its origin. flippedX mirrors the picture inside the quad.
    std::string texture;
    Rect sourceRect;
    bool rotated = false;
    bool flippedX = false;

    // Text: the string laid out inside the quad.
    std::string text;
    std::string font;
    float fontSize = 0;
    TextHAlignment hAlignment = TextHAlignment::Left;
    TextVAlignment vAlignment = TextVAlignment::Top;

    // Bottom-left, bottom-right, top-right, top-left, with the texel each
    // shows (texels are meaningful for pictures and progress bars only).
    void getVertices(Vertex out[4]) const;
    // The quad's bounding rectangle on screen.
    Rect getScreenRect() const { return transform.apply(quad); }
    // Keeps only the part of the picture inside `area` (node space), cutting
    // the quad and the source rectangle alike. `area` must overlap the quad.
    void cropPicture(const Rect& area);
    // Back to defaults, keeping the strings' storage for reuse.
    void reset();
};

}  // namespace engine
