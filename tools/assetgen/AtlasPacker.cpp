/*
 * Chooses a texture size and gives each frame a place in it. The frames are sorted through an
 * index list, so the caller's order is untouched and placed[i] belongs to frames[i]. The same
 * shelf routine first measures trial widths and then, given an output list, records the final
 * positions.
 */
#include "tools/assetgen/AtlasPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace assetgen {

bool AtlasPacker::pack(const std::vector<PixelSize>& frames, std::vector<PixelRect>& placed, PixelSize& atlas) {
    std::vector<std::size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&frames](std::size_t a, std::size_t b) {
        if (frames[a].height != frames[b].height) return frames[a].height > frames[b].height;
        return frames[a].width > frames[b].width;
    });
    double area = 0.0;
    int widest = 0;
    for (const PixelSize& frame : frames) {
        area += double(frame.width + kGap) * (frame.height + kGap);
        widest = std::max(widest, frame.width + 2 * kGap);
    }
    if (widest > kWidest) return false;
    // Power-of-two widths keep the textures friendly to older GPUs; the
    // first width whose packing is no taller than it is wide wins.
    int width = 64;
    while (width < widest || double(width) * width < area) width *= 2;
    while (width < kWidest && shelfHeight(frames, order, width, nullptr) > width) width *= 2;
    // The area test alone can double past the limit, so the width is cut back here.
    width = std::min(width, kWidest);
    placed.assign(frames.size(), PixelRect{});
    atlas.width = width;
    atlas.height = shelfHeight(frames, order, width, &placed);
    return true;
}

int AtlasPacker::shelfHeight(const std::vector<PixelSize>& frames, const std::vector<std::size_t>& order,
                             int width, std::vector<PixelRect>* placed) {
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    for (std::size_t index : order) {
        const PixelSize& frame = frames[index];
        if (x + frame.width + kGap > width && x > kGap) {
            y += rowHeight + kGap;
            x = kGap;
            rowHeight = 0;
        }
        if (placed != nullptr) (*placed)[index] = PixelRect{x, y, frame.width, frame.height};
        x += frame.width + kGap;
        rowHeight = std::max(rowHeight, frame.height);
    }
    return y + rowHeight + kGap;
}

}  // namespace assetgen
