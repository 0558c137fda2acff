#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Says whether bytes from outside (a download) make a picture the backend in
// use can draw, before anything is built from them. The backend that draws
// installs its own; without one the headless check applies.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;

    // False, with `error` saying why, for bytes that are not a whole picture.
    virtual bool decodes(const unsigned char* data, std::size_t size, std::string& error) const = 0;

    static const PictureDecoder& current();
    // Not owned; null puts back the headless check.
    static void install(const PictureDecoder* decoder);
};

}  // namespace engine
