/*
 * Opens each font once per file and size and hands out the same pointer afterwards; the cache
 * keeps ownership, so callers must not close a font.
 */
#include "engine/backends/sdl/SdlFontCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

SdlFontCache::SdlFontCache() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::warning(std::string("Text is not drawn: ") + TTF_GetError());
}

SdlFontCache::~SdlFontCache() {
    for (auto& entry : fonts_) {
        // Fonts must be closed before TTF_Quit; failed entries are null.
        if (entry.second) TTF_CloseFont(entry.second);
    }
    if (ready_) TTF_Quit();
}

TTF_Font* SdlFontCache::find(const std::string& fontFile, int pixelSize) {
    if (!ready_) return nullptr;
    // Clamping before the lookup makes sizes 0 and 1 share an entry.
    const auto key = std::make_pair(fontFile, std::max(pixelSize, 1));
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    const std::string path = FileUtils::getInstance().fullPathForFilename(fontFile);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), key.second);
    // A failure at size 14 silences the warning for the same file at 28.
    const bool reported = std::any_of(fonts_.begin(), fonts_.end(), [&fontFile](const auto& entry) {
        return entry.first.first == fontFile && !entry.second;
    });
    if (!font && !reported) Log::warning("Cannot open font '" + fontFile + "': " + TTF_GetError());
    fonts_[key] = font;
    return font;
}

}  // namespace engine
