/*
 * Parses a layout drawing and turns it into tiles. parse splits the text into lines, and addRow
 * checks each one as it arrives, so a fault in a row is reported with its line number; the row
 * count and the start are checked at the end. Rows are stored as drawn, top first, while the board
 * counts rows from the bottom, so tilesInStyle and the start cell both flip them.
 */
#include "tools/levelgen/LayoutDrawing.h"

#include <filesystem>

#include "engine/assets/FileUtils.h"
#include "src/levelrules/TileTypes.h"

namespace levelgen {

namespace {

using levelrules::TileTypes;

constexpr char kWall = '#';
constexpr char kBlock = 'o';
constexpr char kCrate = '+';
constexpr char kFence = '~';
constexpr char kStart = 'S';
constexpr const char* kSymbols = "#o+~.S";

// A row can begin with a wall, so '#' alone does not mark a comment; the space after it does. No
// valid row is lost, since a space is not a cell symbol.
bool isComment(const std::string& line) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) return true;
    return line.size() >= 2 && line[0] == '#' && line[1] == ' ';
}

}  // namespace

bool LayoutDrawing::parse(const std::string& name, const std::string& text, LayoutDrawing& out, std::string& error) {
    LayoutDrawing drawing;
    drawing.name_ = name;
    std::size_t begin = 0;
    int lineNumber = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        // The last line may lack a newline; begin then moves past the end of the text and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(begin, end - begin);
        // With Windows line endings the '\r' would otherwise count as a cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        begin = end + 1;
        ++lineNumber;
        if (isComment(line)) continue;
        if (!drawing.addRow(line, lineNumber, error)) return false;
    }
    if (static_cast<int>(drawing.rows_.size()) != levelrules::kBoardRows) {
        error = "a layout has " + std::to_string(levelrules::kBoardRows) + " rows; this one has " +
                std::to_string(drawing.rows_.size());
        return false;
    }
    if (!drawing.hasStart_) {
        error = "no start cell 'S'";
        return false;
    }
    out = std::move(drawing);
    return true;
}

bool LayoutDrawing::readFile(const std::string& path, LayoutDrawing& out, std::string& error) {
    std::string text;
    if (!engine::FileUtils::readFile(path, text, error)) return false;
    if (parse(std::filesystem::path(path).stem().string(), text, out, error)) return true;
    error = path + ": " + error;
    return false;
}

// Without a '-' find returns npos, and the whole name is the family.
std::string LayoutDrawing::family() const { return name_.substr(0, name_.find('-')); }

levelrules::TileLayout LayoutDrawing::tilesInStyle(int style) const {
    levelrules::TileLayout layout;
    for (int row = 0; row < levelrules::kBoardRows; ++row) {
        // Board row 0 is the last line drawn, and kTopRow is the first, rows_[0].
        const std::string& line = rows_[levelrules::kTopRow - row];
        for (int column = 0; column < width_; ++column) layout.setType({column, row}, typeOf(line[column], style));
    }
    return layout;
}

bool LayoutDrawing::addRow(const std::string& line, int lineNumber, std::string& error) {
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (rows_.size() == static_cast<std::size_t>(levelrules::kBoardRows)) {
        error = where + "more than " + std::to_string(levelrules::kBoardRows) + " rows";
        return false;
    }
    // The first row sets the width that the later rows must match.
    if (rows_.empty()) width_ = static_cast<int>(line.size());
    if (width_ < levelrules::kMinLevelColumns || width_ > levelrules::kMaxLevelColumns) {
        error = where + "a layout is 3 to 50 cells wide; this one is " + std::to_string(line.size());
        return false;
    }
    if (static_cast<int>(line.size()) != width_) {
        error = where + "every row must be " + std::to_string(width_) + " cells wide like the first";
        return false;
    }
    const std::size_t bad = line.find_first_not_of(kSymbols);
    if (bad != std::string::npos) {
        error = where + "unknown cell '" + line.substr(bad, 1) + "' (use " + kSymbols + ")";
        return false;
    }
    const std::size_t start = line.find(kStart);
    if (start != std::string::npos) {
        // hasStart_ catches a start on an earlier row, the second find another one on this row.
        if (hasStart_ || line.find(kStart, start + 1) != std::string::npos) {
            error = where + "more than one start cell 'S'";
            return false;
        }
        // The row is not stored yet, so the size of rows_ is this line's index from the top. On
        // the third line it is 2, which gives board row kTopRow - 2.
        start_ = {static_cast<int>(start), levelrules::kTopRow - static_cast<int>(rows_.size())};
        hasStart_ = true;
    }
    rows_.push_back(line);
    return true;
}

// Styles count from 1, so style 1 is the first tile of each group and style 3 the one two after
// it. The fence looks the same in all styles, and the start falls to the default as an empty cell.
int LayoutDrawing::typeOf(char symbol, int style) const {
    switch (symbol) {
        case kWall: return TileTypes::kSolidFirst + style - 1;
        case kBlock: return TileTypes::kBlockFirst + style - 1;
        case kCrate: return TileTypes::kBreakableFirst + style - 1;
        case kFence: return TileTypes::kLowTile;
        default: return TileTypes::kEmpty;
    }
}

}  // namespace levelgen
