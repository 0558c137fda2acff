#pragma once

#include <vector>

namespace assetgen {

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Shelf packing: frames sorted tallest first fill rows left to right. A
// gap of transparent pixels around every frame keeps filtered sampling from
// pulling in the neighbour's edge.
class AtlasPacker {
public:
    static constexpr int kGap = 2;
    static constexpr int kWidest = 4096;

    // Places every frame; returns false only when a frame is wider than the
    // widest texture allowed.
    static bool pack(const std::vector<PixelSize>& frames, std::vector<PixelRect>& placed, PixelSize& atlas);

private:
    static int shelfHeight(const std::vector<PixelSize>& frames, const std::vector<std::size_t>& order,
                           int width, std::vector<PixelRect>* placed);
};

}  // namespace assetgen
