/*
 * Tests picture bytes by decoding them in full, then discards the result.
 */
#include "engine/backends/sdl/SdlPictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>

namespace engine {

bool SdlPictureDecoder::decodes(const unsigned char* data, std::size_t size, std::string& error) const {
    if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        error = "no picture data, or too much of it";
        return false;
    }
    // The final 1 makes SDL_image close the stream even on failure; the INT_MAX check above keeps
    // the size cast exact.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    if (!decoded) {
        error = std::string("the picture does not decode: ") + IMG_GetError();
        return false;
    }
    SDL_FreeSurface(decoded);
    return true;
}

}  // namespace engine
