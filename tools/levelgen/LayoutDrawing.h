#pragma once

#include <string>
#include <vector>

#include "src/levelrules/Board.h"
#include "src/levelrules/TileLayout.h"

namespace levelgen {

// A fixed-tile layout as a designer draws it: eleven lines of equal width,
// the top line being the board's top row (row 10). One character per cell:
//   #  wall        a solid tile
//   o  block       a solid addition tile (looks different, acts the same)
//   +  crate       a breakable tile, fixed in every level using the layout
//   ~  fence       the low tile: blasts pass over it, the player cannot
//   .  floor       an empty cell
//   S  start       the player's start, an empty cell (exactly one)
// Lines starting with '#' followed by a space, and blank lines, are comments.
// The width of the lines is the level's column count; the first word of the
// file name before a '-' is its family ("pillars-13" is a pillars layout).
class LayoutDrawing {
public:
    static bool parse(const std::string& name, const std::string& text, LayoutDrawing& out, std::string& error);
    static bool readFile(const std::string& path, LayoutDrawing& out, std::string& error);

    const std::string& name() const { return name_; }
    std::string family() const;
    int width() const { return width_; }
    levelrules::Cell start() const { return start_; }

    // The layout file's tiles in an area's style (1 … 5): walls, blocks and
    // crates take that area's pictures. Cells right of the width stay empty.
    levelrules::TileLayout tilesInStyle(int style) const;

private:
    bool addRow(const std::string& line, int lineNumber, std::string& error);
    int typeOf(char symbol, int style) const;

    std::string name_;
    int width_ = 0;
    levelrules::Cell start_;
    bool hasStart_ = false;
    // Top row first, as drawn.
    std::vector<std::string> rows_;
};

}  // namespace levelgen
