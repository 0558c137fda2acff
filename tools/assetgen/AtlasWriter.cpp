/*
 * Turns a list of drawn frames into a PNG texture and a matching plist. Sizes go to the packer,
 * the pictures are copied to the positions it returns, and the same positions are then written as
 * text and handed back as entries. Frames, sizes and positions are parallel lists, so index i must
 * mean the same frame in each.
 */
#include "tools/assetgen/AtlasWriter.h"

#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

// Works one character at a time, so the ampersand of an inserted entity is not escaped again.
// Quotes stay as they are because the results go between tags, not into attributes.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
    return out;
}

std::string rectText(int x, int y, int w, int h) {
    std::ostringstream out;
    out << "{{" << x << ',' << y << "},{" << w << ',' << h << "}}";
    return out.str();
}

std::string sizeText(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }

std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string AtlasWriter::plistText(const std::string& textureName, const std::vector<DrawnFrame>& frames,
                                   const std::vector<PixelRect>& placed, const PixelSize& atlas) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        << "  <key>frames</key>\n  <dict>\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const PixelRect& r = placed[i];
        // Frames are stored untrimmed and upright, so the offset is zero and the source size
        // equals the packed size.
        out << "    <key>" << escaped(frames[i].name) << "</key>\n    <dict>\n"
            << "      <key>frame</key><string>" << rectText(r.x, r.y, r.width, r.height) << "</string>\n"
            << "      <key>offset</key><string>{0,0}</string>\n"
            << "      <key>rotated</key><false/>\n"
            << "      <key>sourceColorRect</key><string>" << rectText(0, 0, r.width, r.height) << "</string>\n"
            << "      <key>sourceSize</key><string>" << sizeText(r.width, r.height) << "</string>\n"
            << "    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key><integer>2</integer>\n"
        << "    <key>size</key><string>" << sizeText(atlas.width, atlas.height) << "</string>\n"
        << "    <key>textureFileName</key><string>" << escaped(textureName) << "</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
    return out.str();
}

bool AtlasWriter::write(const std::string& plistPath, const std::vector<DrawnFrame>& frames,
                        std::vector<AtlasEntry>& entries, std::string& error) {
    std::vector<PixelSize> sizes;
    sizes.reserve(frames.size());
    for (const DrawnFrame& frame : frames) sizes.push_back({frame.picture->width(), frame.picture->height()});
    std::vector<PixelRect> placed;
    PixelSize atlas;
    if (!AtlasPacker::pack(sizes, placed, atlas)) {
        error = plistPath + ": a frame is wider than a texture may be";
        return false;
    }
    Canvas texture(atlas.width, atlas.height);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The last two arguments put the picture's top left corner at its packed position.
        // Painting adds nothing outside the picture, so frames already copied remain.
        cairo_set_source_surface(texture.cr(), frames[i].picture->surface(), placed[i].x, placed[i].y);
        cairo_paint(texture.cr());
    }
    // Cuts six characters, the length of ".plist", so the path must end in that: "ui/a.plist"
    // becomes "ui/a.png".
    const std::string texturePath = plistPath.substr(0, plistPath.size() - 6) + ".png";
    if (!texture.writePng(texturePath, error)) return false;
    std::ofstream plist(plistPath, std::ios::binary | std::ios::trunc);
    plist << plistText(baseName(texturePath), frames, placed, atlas);
    // Flushing pushes buffered text out, so a failed open or write shows up in the stream state
    // before success is reported.
    if (!plist.flush()) {
        error = "cannot write " + plistPath;
        return false;
    }
    // Entries are appended, and only once both files are written, so a failure leaves the caller's
    // list unchanged.
    for (std::size_t i = 0; i < frames.size(); ++i) entries.push_back({frames[i].name, texturePath, placed[i]});
    return true;
}

}  // namespace assetgen
