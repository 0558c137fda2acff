/*
 * Lays out all sheets on one tall page whose height is added up beforehand, then walks down it
 * with a running y: a header, then a grid of cells, each holding a scaled cut from an atlas with
 * the frame's name below. The atlas images are read back from disk, so they must have been written
 * before write() is called.
 */
#include "tools/assetgen/ContactSheet.h"

#include <algorithm>
#include <map>

#include "tools/assetgen/FontBook.h"

namespace assetgen {

namespace {

constexpr int kColumns = 16;
constexpr int kCellWidth = 150;
constexpr int kThumbHeight = 110;
constexpr int kCellHeight = 132;
constexpr int kHeaderHeight = 34;
const Color kPage = Color::parse("#1c1b22");
const Color kCheckLight = Color::parse("#5a5a66");
const Color kCheckDark = Color::parse("#474752");
const Color kLabel = Color::parse("#f2f2f2");

// Rounds up: 17 frames give (17 + 15) / 16 = 2 rows, and an empty sheet gives 0 and keeps just its
// header.
int rowsOf(const SheetEntries& sheet) { return (int(sheet.frames.size()) + kColumns - 1) / kColumns; }

}  // namespace

bool ContactSheet::write(const std::vector<SheetEntries>& sheets, const FontBook& fonts, const std::string& path,
                         std::string& error) {
    int height = 0;
    for (const SheetEntries& sheet : sheets) height += kHeaderHeight + rowsOf(sheet) * kCellHeight;
    Canvas page(kColumns * kCellWidth, std::max(height, 1));
    cairo_rectangle(page.cr(), 0, 0, page.width(), page.height());
    page.fill(kPage);
    double y = 0.0;
    for (const SheetEntries& sheet : sheets) {
        page.text(fonts, sheet.sheet, page.width() / 2.0, y + kHeaderHeight / 2.0, 18.0, Color::parse("#ffd23f"),
                  kPage, 0.0);
        y += kHeaderHeight;
        std::map<std::string, cairo_surface_t*> atlases;
        for (std::size_t i = 0; i < sheet.frames.size(); ++i) {
            const AtlasEntry& entry = sheet.frames[i];
            // A new key starts as a null pointer, and the reference stores the loaded surface in
            // the map, so a texture is read once per sheet.
            cairo_surface_t*& atlas = atlases[entry.texture];
            if (atlas == nullptr) atlas = cairo_image_surface_create_from_png(entry.texture.c_str());
            const std::size_t column = i % kColumns;
            const std::size_t row = i / kColumns;
            const double x = double(column) * kCellWidth;
            const double rowY = y + double(row) * kCellHeight;
            thumbnail(page, atlas, entry, x, rowY);
            label(page, fonts, entry.frame, x, rowY);
        }
        for (auto& atlas : atlases) cairo_surface_destroy(atlas.second);
        y += rowsOf(sheet) * kCellHeight;
    }
    return page.writePng(path, error);
}

void ContactSheet::thumbnail(Canvas& page, cairo_surface_t* atlas, const AtlasEntry& entry, double x, double y) {
    cairo_t* cr = page.cr();
    const double boxW = kCellWidth - 8.0;
    const double boxH = kThumbHeight - 6.0;
    // The cap of 1.0 means small frames are not enlarged. A 284 by 104 frame in the 142 by 104 box
    // gets 0.5 and becomes 142 by 52.
    const double scale = std::min({1.0, boxW / entry.rect.width, boxH / entry.rect.height});
    const double w = entry.rect.width * scale;
    const double h = entry.rect.height * scale;
    const double left = x + (kCellWidth - w) / 2.0;
    const double top = y + 4.0 + (boxH - h) / 2.0;
    constexpr double kSquare = 8.0;
    for (double cy = 0.0; cy < h; cy += kSquare) {
        for (double cx = 0.0; cx < w; cx += kSquare) {
            const bool light = (int(cx / kSquare) + int(cy / kSquare)) % 2 == 0;
            cairo_rectangle(cr, left + cx, top + cy, std::min(kSquare, w - cx), std::min(kSquare, h - cy));
            page.fill(light ? kCheckLight : kCheckDark);
        }
    }
    // An atlas that failed to load leaves a bare checkerboard, and the rest of the page is still
    // drawn.
    if (cairo_surface_status(atlas) != CAIRO_STATUS_SUCCESS) return;
    cairo_save(cr);
    cairo_rectangle(cr, left, top, w, h);
    cairo_clip(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    // After the translate and scale, this offset counts in atlas pixels and brings the frame's
    // corner to (left, top); the clip hides its neighbours.
    cairo_set_source_surface(cr, atlas, -entry.rect.x, -entry.rect.y);
    cairo_paint(cr);
    cairo_restore(cr);
}

void ContactSheet::label(Canvas& page, const FontBook& fonts, const std::string& name, double x, double y) {
    // Shrinks in half steps until the name fits, but stops at 6 even if it is still too wide.
    double size = 11.0;
    while (size > 6.0 && page.textWidth(fonts, name, size) > kCellWidth - 6.0) size -= 0.5;
    page.text(fonts, name, x + kCellWidth / 2.0, y + kThumbHeight + 10.0, size, kLabel, kPage, 0.0);
}

}  // namespace assetgen
