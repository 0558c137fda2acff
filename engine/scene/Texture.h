#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

// A picture that lives in memory instead of a content file, such as one
// downloaded at run time. Draw commands name it by its key, which renderers
// look up with find() before trying the content root; a texture is findable
// for as long as it exists.
class Texture : public Ref {
public:
    // Null, with `error` saying why, when the bytes are not a PNG or JPEG
    // whose size can be read.
    static Texture* createWithData(const unsigned char* data, std::size_t size, std::string& error);
    // The living texture with that key, or null.
    static Texture* find(const std::string& key);

    const std::string& getKey() const { return key_; }
    const std::vector<unsigned char>& getData() const { return data_; }
    const Size& getPixelSize() const { return pixelSize_; }

private:
    Texture(std::vector<unsigned char> data, const Size& pixelSize);
    ~Texture() override;

    std::string key_;
    std::vector<unsigned char> data_;
    Size pixelSize_;
};

}  // namespace engine
