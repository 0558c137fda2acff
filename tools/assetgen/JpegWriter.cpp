/*
 * Turns a canvas into JPEG bytes in memory and then writes them to disk in one go. The pixels are
 * first repacked as plain RGB rows, which libjpeg compresses one at a time. A libjpeg error jumps
 * back into encode and becomes a false return, so a picture that fails to encode never opens its
 * output file.
 */
#include "tools/assetgen/JpegWriter.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include <jpeglib.h>

namespace assetgen {

namespace {

// The manager must stay the first member: libjpeg hands back only a pointer to it, and onError
// casts that to the whole trap.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg's own handler would end the process, and error_exit must not return, hence the jump.
void onError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1); }

// cairo keeps premultiplied pixels, which are already the picture over
// black, so the colour channels are taken as they are.
void toRgb(const Canvas& canvas, std::vector<unsigned char>& rgb) {
    // Drawing still pending in cairo must reach the memory before it is read directly.
    cairo_surface_flush(canvas.surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    rgb.resize(std::size_t(canvas.width()) * canvas.height() * 3);
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < canvas.width(); ++x) {
            unsigned char* out = &rgb[(std::size_t(y) * canvas.width() + x) * 3];
            // Each pixel is one 32-bit number with alpha on top: 0x80402010 gives 0x40, 0x20,
            // 0x10.
            out[0] = (row[x] >> 16) & 0xff;
            out[1] = (row[x] >> 8) & 0xff;
            out[2] = row[x] & 0xff;
        }
    }
}

bool encode(const std::vector<unsigned char>& rgb, int width, int height, unsigned char** buffer,
            unsigned long* size) {
    jpeg_compress_struct info;
    ErrorTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onError;
    if (setjmp(trap.jump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the output buffer itself as the caller passes null; the caller frees it.
    jpeg_mem_dest(&info, buffer, size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, JpegWriter::kQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(&rgb[std::size_t(info.next_scanline) * width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

bool JpegWriter::write(const Canvas& canvas, const std::string& path, std::string& error) {
    std::vector<unsigned char> rgb;
    toRgb(canvas, rgb);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool encoded = encode(rgb, canvas.width(), canvas.height(), &buffer, &size);
    if (!encoded) {
        std::free(buffer);
        error = "cannot encode " + path;
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(buffer), static_cast<std::streamsize>(size));
    std::free(buffer);
    // A failed open or write leaves the stream in a failed state, so this one test covers them
    // all.
    if (file.flush()) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace assetgen
