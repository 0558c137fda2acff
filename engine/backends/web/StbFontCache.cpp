/*
 * Loads a font at its first request and lends out pointers to it. Entries are not removed, so a
 * pointer lasts as long as the cache.
 */
#include "engine/backends/web/StbFontCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

const StbFont* StbFontCache::find(const std::string& fontFile) {
    const auto found = fonts_.find(fontFile);
    if (found != fonts_.end()) return found->second.get();
    // Makes a null entry before reading, so a failure leaves it behind and later calls return null
    // without trying again.
    std::unique_ptr<StbFont>& font = fonts_[fontFile];
    std::string contents;
    std::string error;
    if (!FileUtils::getInstance().getContents(fontFile, contents, error)) {
        Log::warning("Cannot open font '" + fontFile + "': " + error);
        return nullptr;
    }
    font = StbFont::fromBytes(std::vector<unsigned char>(contents.begin(), contents.end()), error);
    if (!font) Log::warning("Cannot open font '" + fontFile + "': " + error);
    return font.get();
}

}  // namespace engine
