/*
 * Gives a test a throwaway content folder and fills it with small pictures, sounds and fonts. The
 * constructor remembers the current content root before installing its own, and the destructor
 * puts it back, so nested instances must end in reverse order. The writers build real files
 * through SDL, SDL_image or plain bytes, and make the parent folders that a name needs first.
 */
#include "TempContentRoot.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/assets/FileUtils.h"

namespace engine {

namespace {

constexpr int kWavRate = 22050;
constexpr int kBestJpegQuality = 100;
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Writes the low `bytes` bytes of `value`, lowest first, whatever the machine's own byte order:
// 22050 (0x5622) in four bytes goes out as 22 56 00 00.
void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

TempContentRoot::TempContentRoot() : previousRoot_(FileUtils::getInstance().getContentRoot()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "blastmaze-sdl-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs a writable, null-terminated
    // copy of the pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    path_ = mkdtemp(buffer.data());
    FileUtils::getInstance().setContentRoot(path_);
}

TempContentRoot::~TempContentRoot() {
    // The old root goes back before the folder disappears, so the content root does not name a
    // deleted folder.
    FileUtils::getInstance().setContentRoot(previousRoot_);
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

void TempContentRoot::writePng(const std::string& name, int width, int height,
                               const std::vector<Patch>& patches) const {
    writePicture(name, width, height, patches, false);
}

void TempContentRoot::writeJpeg(const std::string& name, int width, int height,
                                const std::vector<Patch>& patches) const {
    writePicture(name, width, height, patches, true);
}

void TempContentRoot::writePicture(const std::string& name, int width, int height,
                                   const std::vector<Patch>& patches, bool jpeg) const {
    const std::filesystem::path file = fullPath(name);
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    for (const Patch& patch : patches) {
        // SDL_FillRect overwrites pixels instead of blending them, so a half-transparent patch
        // keeps its exact colour and alpha even over another patch.
        const SDL_Rect area = {patch.x, patch.y, patch.width, patch.height};
        SDL_FillRect(surface, &area,
                     SDL_MapRGBA(surface->format, patch.color.r, patch.color.g, patch.color.b, patch.color.a));
    }
    if (jpeg) {
        IMG_SaveJPG(surface, file.c_str(), kBestJpegQuality);
    } else {
        IMG_SavePNG(surface, file.c_str());
    }
    SDL_FreeSurface(surface);
}

void TempContentRoot::copyFont(const std::string& name) const {
    const std::filesystem::path file = fullPath(name);
    std::filesystem::create_directories(file.parent_path());
    // Without overwrite_existing, a second copy under the same name would throw.
    std::filesystem::copy_file(kSystemFont, file, std::filesystem::copy_options::overwrite_existing);
}

void TempContentRoot::writeWav(const std::string& name, int milliseconds) const {
    const std::filesystem::path file = fullPath(name);
    std::filesystem::create_directories(file.parent_path());
    // 100 ms gives 2205 samples, and at two bytes each 4410 bytes of data.
    const std::uint32_t samples = static_cast<std::uint32_t>(kWavRate * milliseconds / 1000);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    putLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, kWavRate, 4);
    putLittleEndian(out, kWavRate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out << "data";
    putLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // The level flips every 50 samples, a period of 100 and so 220.5 Hz; as signed 16-bit
        // numbers the two levels are 8192 and -8192, starting with the low one.
        putLittleEndian(out, (i / 50) % 2 ? 0x2000u : 0xe000u, 2);
    }
}

}  // namespace engine
