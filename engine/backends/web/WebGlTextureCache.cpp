/*
 * Loads pictures by name into GL textures and remembers the outcome, success or failure. find()
 * looks in pictures_ first, then takes the bytes from readBytes(), decodes them with stb_image and
 * uploads them. upload() also serves code outside the cache; such a texture belongs to its caller,
 * while the cache deletes those in pictures_.
 */
#include "engine/backends/web/WebGlTextureCache.h"

#include <GLES2/gl2.h>
#include <stb_image.h>

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Texture.h"

namespace engine {

namespace {

constexpr int kRgba = 4;

}  // namespace

WebGlTextureCache::~WebGlTextureCache() {
    for (auto& entry : pictures_) {
        if (entry.second.texture) glDeleteTextures(1, &entry.second.texture);
    }
}

const WebGlTextureCache::Picture* WebGlTextureCache::find(const std::string& name) {
    const auto found = pictures_.find(name);
    if (found != pictures_.end()) return found->second.texture ? &found->second : nullptr;
    // The entry is made before loading, so after a failure it stays with texture 0, and later
    // calls return null without trying or logging again.
    Picture& picture = pictures_[name];
    std::vector<unsigned char> bytes;
    if (!readBytes(name, bytes)) return nullptr;
    int channels = 0;
    // Asks for 4 channels whatever the file has; `channels` receives the file's own count.
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &picture.width,
                                                  &picture.height, &channels, kRgba);
    if (!pixels) {
        Log::warning("Cannot load picture '" + name + "': " + stbi_failure_reason());
        return nullptr;
    }
    picture.texture = upload(pixels, picture.width, picture.height);
    stbi_image_free(pixels);
    return picture.texture ? &picture : nullptr;
}

unsigned int WebGlTextureCache::upload(const unsigned char* pixels, int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // Without mipmaps the default minifying filter would leave the texture incomplete, and WebGL 1
    // wants clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// An in-memory texture wins over a content file of the same name, as the
// scene graph promises.
bool WebGlTextureCache::readBytes(const std::string& name, std::vector<unsigned char>& bytes) const {
    if (const Texture* texture = Texture::find(name)) {
        bytes = texture->getData();
        return true;
    }
    std::string contents;
    std::string error;
    if (!FileUtils::getInstance().getContents(name, contents, error)) {
        Log::warning("Cannot load picture '" + name + "': " + error);
        return false;
    }
    bytes.assign(contents.begin(), contents.end());
    return true;
}

}  // namespace engine
