#include "engine/backends/TextureBands.h"

#include <algorithm>

namespace engine {

namespace {

// Which rows a band may start at: for each row, whether no frame crosses a
// cut there, leaving `margin` rows of the gap on each side.
std::vector<bool> cutsAllowed(int height, const std::vector<TextureBands::Rows>& frames, int margin) {
    std::vector<bool> allowed(static_cast<std::size_t>(height) + 1, true);
    for (const TextureBands::Rows& frame : frames) {
        const int first = std::max(1, frame.top + 1 - margin);
        const int last = std::min(height - 1, frame.bottom - 1 + margin);
        for (int row = first; row <= last; ++row) allowed[static_cast<std::size_t>(row)] = false;
    }
    return allowed;
}

// The latest allowed cut after `start` and no later than `limit`, else the
// earliest after `limit`; `height` when there is none.
int nextCut(const std::vector<bool>& allowed, int start, int limit, int height) {
    for (int row = std::min(limit, height - 1); row > start; --row) {
        if (allowed[static_cast<std::size_t>(row)]) return row;
    }
    for (int row = limit + 1; row < height; ++row) {
        if (allowed[static_cast<std::size_t>(row)]) return row;
    }
    return height;
}

}  // namespace

std::vector<int> TextureBands::tops(int width, int height, const std::vector<Rows>& frames, std::size_t bandPixels) {
    std::vector<int> tops{0};
    if (width <= 0 || height <= 0 || frames.empty()) return tops;
    const int rowsPerBand = static_cast<int>(std::max<std::size_t>(1, bandPixels / static_cast<std::size_t>(width)));
    const std::vector<bool> withMargin = cutsAllowed(height, frames, 1);
    const std::vector<bool> tight = cutsAllowed(height, frames, 0);
    int start = 0;
    while (start + rowsPerBand < height) {
        const int limit = start + rowsPerBand;
        int cut = nextCut(withMargin, start, limit, height);
        if (cut > limit) cut = std::min(cut, nextCut(tight, start, limit, height));
        if (cut >= height) break;
        tops.push_back(cut);
        start = cut;
    }
    return tops;
}

}  // namespace engine
