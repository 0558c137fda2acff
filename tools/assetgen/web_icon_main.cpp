// assetgen-web-icon: draws the installable page's icon into one PNG file.
#include <cstdio>
#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/WebIconPainter.h"

namespace {

constexpr int kSide = 512;

}  // namespace

int main(int argc, char** argv) {
    // The program's own name counts as one, so exactly one argument is expected. Wrong usage exits
    // with 2, which sets it apart from a failed write, which exits with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen-web-icon FILE.png\n");
        return 2;
    }
    assetgen::Canvas canvas(kSide, kSide);
    assetgen::WebIconPainter::paint(canvas);
    std::string error;
    if (!canvas.writePng(argv[1], error)) {
        std::fprintf(stderr, "assetgen-web-icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
