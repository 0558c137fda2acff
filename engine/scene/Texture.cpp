/*
 * Gives each in-memory picture a key of its own and keeps a registry from key to living texture.
 * The constructor enters the texture and the destructor removes it.
 */
#include "engine/scene/Texture.h"

#include <map>

#include "engine/assets/ImageInfo.h"

namespace engine {

namespace {

// Keys cannot clash with content files: no content path starts with a colon.
constexpr const char* kKeyPrefix = ":memory/";

// Holds plain pointers that keep no texture alive; the erase in the destructor is what stops find
// from returning a dead one.
std::map<std::string, Texture*>& livingTextures() {
    static std::map<std::string, Texture*> textures;
    return textures;
}

}  // namespace

Texture* Texture::createWithData(const unsigned char* data, std::size_t size, std::string& error) {
    Size pixelSize;
    if (!data || !ImageInfo::readSizeFromMemory(data, size, pixelSize, error)) {
        if (!data) error = "no picture data";
        return nullptr;
    }
    // The bytes are copied, so the caller may free its buffer afterwards.
    auto* texture = new Texture(std::vector<unsigned char>(data, data + size), pixelSize);
    texture->autorelease();
    return texture;
}

Texture* Texture::find(const std::string& key) {
    const auto found = livingTextures().find(key);
    return found == livingTextures().end() ? nullptr : found->second;
}

Texture::Texture(std::vector<unsigned char> data, const Size& pixelSize) : data_(std::move(data)), pixelSize_(pixelSize) {
    // Counts up and is never reset, so a key is not reused after its texture has gone.
    static unsigned long long made = 0;
    key_ = kKeyPrefix + std::to_string(++made);
    livingTextures().emplace(key_, this);
}

Texture::~Texture() { livingTextures().erase(key_); }

}  // namespace engine
