#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Where a big sheet is cut into bands of rows, each made a texture of its
// own, so that no single texture is so big that making it (the renderer
// clears all of its memory at once) overruns a frame. A cut never splits a
// frame of the sheet, so every frame is drawn from one band as it would be
// from the whole sheet; where the gap between two frames allows, a row of
// it stays with each, for filtering that reads a pixel past a frame's edge.
class TextureBands {
public:
    // Rows top (inclusive) to bottom (exclusive) that one frame takes.
    struct Rows {
        int top = 0;
        int bottom = 0;
    };

    // The first row of each band, 0 first, for a picture `width` x `height`
    // whose frames take `frames`: as few bands as keep each within
    // `bandPixels`, where the frames allow it, and never a split frame. A
    // picture with no frames is drawn whole, so it stays one band.
    static std::vector<int> tops(int width, int height, const std::vector<Rows>& frames, std::size_t bandPixels);
};

}  // namespace engine
